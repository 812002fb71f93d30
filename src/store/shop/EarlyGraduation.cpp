#include "store/shop/EarlyGraduation.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "room/heart/HeartGenerator.h"

namespace EarlyGraduation {
namespace {

bool HoldsDiploma(SaveManager& save) {
  return save.item().GetSizeOfItem(ItemType::ForceGrad) > 0;
}

}  // namespace

bool IsPossible(SaveManager& save) {
  const auto pet = save.chara().mainCharaData();
  return pet && pet->countOfVorlaIds() > 0;
}

bool BeginIfPaidFor(Main& main) {
  SaveManager& save = Mgr::Save();
  if (!HoldsDiploma(save) || !IsPossible(save) || main.stateManager->isCurrentTraining()) return false;
  save.state().graduate.isNew = false;
  save.state().currentState = StateType::Graduate;
  save.Save(SaveFile::State);
  Settle(save);

  main.heartGenerator->Hide();
  main.OnMainCharacterEventStart(/*isInstant=*/false);
  main.stateManager->ChangeState(StateType::Graduate);
  return true;
}

void Settle(SaveManager& save) {
  if (save.state().currentState != StateType::Graduate || !HoldsDiploma(save)) return;
  save.item().UseItem(ItemType::ForceGrad);
  save.Save(SaveFile::Item);
}

}  // namespace EarlyGraduation
