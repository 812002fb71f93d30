// What happens when a character touches the room, or the player touches it.

#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/Character.h"
#include "pet/character/CharacterArea.h"
#include "pet/focus/CharaFocusState.h"
#include "room/camera/DraggableCamera.h"
#include "room/coin/IconFukidashi.h"
#include "room/furniture/Furniture.h"
#include "room/heart/HeartGetFlow.h"
#include "room/world/Effect.h"

// The running sequences are ended first, while this node still exists, because their kill
// callbacks use this character, free a meeting partner and run a coin line's callback. A coin line
// cut short here also clears iconFukidashi, so the bubble is then not told a second time.
void Character::DestroySelf() {
  StopMeetEvent();
  if (iconFukidashi) iconFukidashi->OnCharacterDestroy();
  node().Destroy();
}

void Character::OnTriggerEnter(Collider& other) {
  // Only a wandering character reacts, and only while it stays or walks. Meet makes both sides
  // busy, so further contacts are turned away here until they are free.
  if (!area || Mgr::UI().isEvent || isBusy() || isInTraining) return;
  if (const Handle<Character> character = other.node().Get<Character>()) {
    if (character->area) Meet(*character);
  } else if (const Handle<Furniture> furniture = other.node().Get<Furniture>()) {
    furniture->OnCharaEntered(*this);
  }
}

void Character::OnTap(MainState*) {
  Main& main = *Scenes::Find<Main>();
  if (main.stateManager->currentStateType() == StateType::Fever || main.heartGetFlow->IsHearTapping()) return;
  main.draggableCamera->Focus(node(), CharaFocusState::CameraDistance);
  Mgr::Save().state().charaFocus.characterIndex = data->idx;
  main.stateManager->ChangeState(StateType::CharaFocus);
}

void Character::OnStroked(Main& main, bool isGuageUp) {
  Mgr::Audio().PlaySound(AudioManager::tap1);
  // The heart belongs to the UI camera's space, so the point goes from the room to the screen and
  // from there back into that space.
  main.effect->PlayTapHeartEffect(
      main.uiCamera->ScreenToWorld(main.mainCam->WorldToScreen(serifPosition().position())), 1);
  ++Mgr::Save().cached().dailyMission.charaTap;
  if (isGuageUp) main.AddGuageByHeart(Mgr::Save().play().passive.guagePerKTap);
  animator->SetTrigger("stroked");

  // A seated character keeps its seat and a talking one finishes its line. Otherwise it runs off,
  // even out of a meeting, which needs an area to be set.
  if (isSitting()) return;
  if (isInTraining) {
    current = CharaState::Stay;
  } else if (current != CharaState::Talk) {
    SetRunning(area->RandomPoint());
  }
}
