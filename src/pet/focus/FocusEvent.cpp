/*
 * Gives events about the focused character their shared steps: clearing the stage, bringing it
 * back, changing clothes behind smoke, and showing a tip once. The target is looked up anew on
 * each call, through the same index that the focus state uses. What HideOthers clears,
 * ReturnToFocus brings back through ShowOthers before it changes state.
 */
#include "pet/focus/FocusEvent.h"

#include "core/util/NodeExtensions.h"
#include "engine/kit/Theme.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/SerifCanvas.h"
#include "room/Room.h"
#include "room/RoomGeometry.h"
#include "ui/canvas/UICanvas.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

ParticleSettings Smoke() {
  return {.sprites = {"effect/puff", "effect/puff", "effect/puff", "effect/sparkle"},
          .colors = {Theme::White, Theme::Paper, Theme::White, Theme::Pink},
          .playOnEnable = true,
          .burst = 12,
          .area = {0.7f, 0.4f},
          .lifetime = {0.4f, 0.7f},
          .speed = {1.5f, 4.5f},
          .drag = 4,
          .size = {0.7f, 1.2f},
          .endScale = 0.3f,
          .angle = {0, 360},
          .spin = {-90, 90}};
}

}  // namespace

Character& FocusEvent::target() const {
  return *main().room->chara->FindCharacter(data().charaFocus.characterIndex);
}

CharaActionUI& FocusEvent::actions() const {
  return *ui().charaActionUI;
}

void FocusEvent::HideOthers() {
  Room& room = *main().room;
  room.chara->SetCharacterTransparent(false);
  // The target was faded with the rest just before, so it is brought back afterwards; the other
  // order would leave it faded.
  target().ResetTransparent();
  main().SetRoomTransparent(true);
  room.chara->StopAllMeetEvent();
  ui().serif->HideAll();
  actions().SetInteractable(false);
}

void FocusEvent::ShowOthers() {
  main().room->chara->ResetCharacterTransparent(false);
  main().SetRoomTransparent(false);
  actions().SetInteractable(true);
}

void FocusEvent::ReturnToFocus() {
  target().SetWalkingRandomly();
  ShowOthers();
  stateManager().ChangeState(StateType::CharaFocus);
}

void FocusEvent::PlaySmoke(const Node& slot) {
  Node& puff = RoomGeometry::AddFacingChild(node(), "smoke");
  puff.SetPosition(slot.position());
  puff.Add<ParticleSystem>(Smoke()).SetSorting(SortingLayer::Effect, 0);
  // One second outlasts the longest particle, 0.7 seconds, so the puff is gone before its node is.
  Invoke(*this, [spent = Handle(puff)] { spent->Destroy(); }, 1);
}

void FocusEvent::RememberOutfit() {
  target().data->MemoizeTryingAccInfo(target().tryingAccInfo);
  Mgr::Save().Save(SaveFile::Chara);
}

Routine<> FocusEvent::ShowTipOnce(FlagType shownFlag, std::string headerKey, std::string contentKey) {
  if (Mgr::Save().flag().IsFlagOn(shownFlag)) co_return;
  // The flag is saved before the popup opens, so quitting while it is up doesn't bring the tip
  // back.
  Mgr::Save().flag().SetFlagOn(shownFlag);
  Mgr::Save().Save(SaveFile::Flag);

  // Held until the routine ends, so the player can close the popup.
  const auto unlocked = Mgr::UI().Unlocked();
  co_await NotificationPopup::Enqueue(*main().popupManager, headerKey, contentKey)->Closed();
}
