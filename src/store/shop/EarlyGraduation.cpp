/*
 * Trades one ForceGrad item for the graduation of the main pet. The save is changed and written
 * first and the running scene follows; a false return has changed nothing.
 */
#include "store/shop/EarlyGraduation.h"

#include "core/save/SaveJournal.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "room/heart/HeartGenerator.h"

namespace EarlyGraduation {

bool IsPossible(SaveManager& save) {
  // Having no main pet also counts as not possible.
  const auto pet = save.chara().mainCharaData();
  return pet && pet->countOfVorlaIds() > 0;
}

bool BeginIfPaidFor(Main& main) {
  SaveManager& save = Mgr::Save();
  const bool holdsDiploma = save.item().GetSizeOfItem(ItemType::ForceGrad) > 0;
  if (!holdsDiploma || !IsPossible(save) || main.stateManager->isCurrentTraining()) return false;
  save.state().graduate.isNew = false;
  save.state().currentState = StateType::Graduate;
  save.item().UseItem(ItemType::ForceGrad);
  // One call for both files: the spent item without the Graduate state would lose the graduation,
  // and the state without the spent item would give it twice.
  SaveJournal::SaveTogether(save, {SaveFile::Item, SaveFile::State});

  main.heartGenerator->Hide();
  main.OnMainCharacterEventStart(/*isInstant=*/false);
  main.stateManager->ChangeState(StateType::Graduate);
  return true;
}

}  // namespace EarlyGraduation
