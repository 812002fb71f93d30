/*
 * Runs the state in which the camera rests on one character and the room's own controls are
 * hidden. OnEnter and a tap on another character both end in ShowTarget, which reads
 * data().charaFocus.characterIndex, so that index has to be set first. An update handles either
 * the back button or a new touch, which strokes the target or moves the focus. OnExit brings the
 * room controls back, except before Present and ChangeAccessory.
 */
#include "pet/focus/CharaFocusState.h"

#include "engine/draw/Camera.h"
#include "engine/physics/Physics.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/unlock/UnlockManager.h"
#include "room/Room.h"
#include "room/camera/DraggableCamera.h"
#include "room/coin/CoinGenerator.h"
#include "room/heart/HeartGenerator.h"
#include "store/ads/AdManager.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

constexpr float RoomCameraDistance = 12;

}  // namespace

Routine<> CharaFocusState::OnEnter() {
  main().draggableCamera->offsetYOnTargeting = CameraYOffset;
  HideRoomControls();
  actions().Show();
  actions().OnAccessoryButtonPressed = [this] { OnAccessoryButtonPressed(); };
  ShowTarget();
  co_return;
}

Routine<> CharaFocusState::OnExit(StateType next) {
  // The handler captures this state, so it is dropped on the way out and a later press can't reach
  // it.
  actions().OnAccessoryButtonPressed = {};
  // These two go on with the same close-up, so the camera, the target's place in front and the
  // hidden room controls stay as they are; only the buttons go.
  if (next == StateType::Present || next == StateType::ChangeAccessory) {
    actions().HideButtons();
  } else {
    if (target) target->SetInFront(false);
    actions().Hide();
    main().draggableCamera->Unfocus(RoomCameraDistance);
    ShowRoomControls();
  }
  co_return;
}

void CharaFocusState::HideRoomControls() {
  ui().charaCard->Hide();
  menuUI().bottomMenuUI->Hide(false);
  main().heartGenerator->Hide();
  ui().topButton->Hide();
  ui().eventButtonArea->HideAll();
  main().uiVfx->StopSkillUseVFX();
  main().coinGenerator->Hide();
}

void CharaFocusState::ShowRoomControls() {
  ui().charaCard->Show();
  menuUI().bottomMenuUI->Show(false);
  main().heartGenerator->Show();
  ui().topButton->Show();
  main().coinGenerator->Show();
}

// Whoever is in focus stands before the others and the boxes, so that nothing hides it.
void CharaFocusState::ShowTarget() {
  // The former target steps back first; otherwise two characters would stand in front after a
  // change of focus.
  if (target) target->SetInFront(false);
  target = main().room->chara->FindCharacter(data().charaFocus.characterIndex);
  target->SetInFront(true);
  actions().UpdateCharacter(target);
  actions().UpdateUI(target->CharaName());
  UpdateAffectionUI();
}

void CharaFocusState::UpdateAffectionUI() {
  const int level = target->data->currentLoveLevel();
  const LoveMilestoneTable& milestones = Defines().loveMilestoneTable;
  actions().affectionUI->UpdateUI(target->data->love, milestones.GetPrevMileStone(level),
                                  milestones.GetNextMileStone(level));
}

void CharaFocusState::OnUpdate() {
  if (Mgr::UI().isEventSystemLocked() || Mgr::Ad().reward->IsShowing() || Mgr::Ad().interstitial->IsShowing())
    return;
  // The popup test comes first, so with a popup open the back press is not consumed here.
  if (main().popupManager->countOfStack() == 0 && Input::ConsumeBack()) {
    actions().OnBackPressed();
  } else if (!Mgr::UI().isUIEvent()) {
    ProcessTap();
  }
}

void CharaFocusState::ProcessTap() {
  if (Mgr::GS().isTapLocked() || Mgr::Touch().touchCount() == 0) return;
  const MyTouch& touch = Mgr::Touch().GetTouch(0);
  // Only the first finger counts, and only as it lands, so holding or dragging does not stroke
  // again.
  if (touch.phase() == TouchPhase::Began) ProcessCharaTap(main().mainCam->ScreenToWorld(touch.position()));
}

void CharaFocusState::ProcessCharaTap(Vec3 worldPoint) {
  const Vec3 forward = main().mainCam->forward();
  // As it is drawn in front, a touch on its picture is for it, even where someone stands nearer.
  if (target && target->IsHitBy(worldPoint, forward)) return target->OnStroked(main(), true);
  // The collider may sit on a child node, so the character is looked for among its parents.
  const auto hit = Physics::Raycast(worldPoint, forward, DefineManager::characterLayerMask);
  const Handle<Character> touched = hit ? hit->collider->node().GetInParent<Character>() : nullptr;
  if (!touched) return;
  if (touched == target) {
    touched->OnStroked(main(), true);
  } else {
    OnCharacterChanged(*touched);
  }
}

void CharaFocusState::OnCharacterChanged(Character& character) {
  main().draggableCamera->Focus(character.node(), CameraDistance);
  // ShowTarget finds the character through this index, so it is written first.
  data().charaFocus.characterIndex = character.data->idx;
  ShowTarget();
}

void CharaFocusState::OnAccessoryButtonPressed() {
  if (!Mgr::Save().flag().IsFlagOn(FlagType::UnlockedCharaGift)) {
    main().unlockManager->ShowCondPopup(MenuUnlockType::Fortune);
  } else if (!target->data->accessoryIds().empty()) {
    stateManager().ChangeState(StateType::ChangeAccessory);
  } else {
    NotificationPopup::Enqueue(*main().popupManager, "check", "notif_changeAcc_no_acc");
  }
}

CharaActionUI& CharaFocusState::actions() const {
  return *ui().charaActionUI;
}
