#include "pet/graduate/NewGameEvent.h"

#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/graduate/GraduationRules.h"
#include "pet/rank/RankupFlow.h"
#include "pet/reward/QorvLogic.h"
#include "pet/stage/StageEffects.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "room/camera/DraggableCamera.h"
#include "store/analytics/QorvAnalytics.h"
#include "ui/canvas/UICanvas.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace Vorlapet {
namespace {

/// Beside the place where the graduate stands.
constexpr Vec3 Cradle{-2.4f, 0, -2.5f};
constexpr int FirstRankToAskForReview = 5;

}  // namespace

Routine<> NewGameEvent::OnEventStart() {
  RecordBirth();
  RankupFlow::PrepareAhead();
  co_await WaitSeconds(1);
  co_await Hatch();
  co_await SayAndNarrate(Localize("newgame_hello"), Localize("newgame_birth_chara"));
  co_await ExplainFullRoom();
  Mgr::Analytics().OnCharacterCreate(Mgr::Save().chara().totalMadeCharacterSize());
  co_await WaitSeconds(1);

  // This reaches the file with the rewards, so a player who quits at the greeting does not miss them.
  data().currentState = StateType::Main;
  co_await RankupFlow::StartFlow(main());
  SaveResumePoint(StateType::Main);
  RequestReview();
  main().OnEventEnd();
  stateManager().ChangeState(StateType::Main);
}

void NewGameEvent::RecordBirth() {
  SaveManager& save = Mgr::Save();
  SaveResumePoint(StateType::NewGame);
  GraduationRules::BeginNextLife(save.chara());
  for (const int index : GraduationRules::BoxOverflow(save.chara(), save.play().passive.maxSizeOfRoom))
    characters().RemoveWanderCharacter(index);
  save.Save(SaveFile::Chara, SaveFile::Play);
}

Routine<> NewGameEvent::Hatch() {
  // A game that stopped in mid-birth has put the newborn into the room already.
  characters().RemoveWanderCharacter(pet()->idx);
  const Handle<Node> newborn = characters().CreateAndAddWanderCharacter(pet(), /*attachAcc=*/true)->node();
  newborn->SetPosition(Cradle);
  newborn->SetLocalScale(0);
  // The stage was set for the graduate, who now steps back with the others behind the newborn.
  characters().SetCharacterTransparent(/*excludeTarget=*/true);
  main().draggableCamera->Focus(*newborn);
  ui().charaCard->UpdateUI(main());
  co_await WaitSeconds(0.4f);

  Mgr::Audio().PlaySound("effect/poof");
  for (const ParticleSettings& shower : {StageEffects::Puff(), StageEffects::Starburst()})
    StageEffects::AddShower(node(), shower, Cradle + Vec3(0, 1, 0)).Play();
  co_await tween().Scale(*newborn, 1, 0.5f).SetEase(Ease::OutBack);
  figure().Jump();
}

Routine<> NewGameEvent::ExplainFullRoom() {
  SaveManager& save = Mgr::Save();
  if (save.flag().IsFlagOn(FlagType::ViewCharaSizeUpper)) co_return;
  if (!QorvLogic::IsRoomAndBoxFull(save.chara(), save.play().passive)) co_return;

  const auto open = Mgr::UI().Unlocked();
  save.flag().SetFlagOn(FlagType::ViewCharaSizeUpper);
  save.Save(SaveFile::Flag);
  NotificationPopup::Enqueue(*main().popupManager, "grad_full_annotation_header", "grad_full_annotation");
  co_await main().popupManager->Emptied();
}

void NewGameEvent::RequestReview() {
  if (Mgr::Save().play().rankData.qorvRank < FirstRankToAskForReview) return;
  if (!std::exchange(Mgr::Save().cached().isRatingRequestShowed, true))
    platform::Get<platform::StoreReview>().Request();
}

}  // namespace Vorlapet
