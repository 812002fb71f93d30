/*
 * Turns a component entry of a furniture template into a live component on the piece's node, and
 * defines how the components answer with movement, pictures, sound or music. Furniture calls
 * OnStart from its Setup and OnTapped on each tap. Pictures are found by the part names in the
 * settings. Components that run routines or tweens stop the earlier run before they start the
 * next, so quick taps do not overlap.
 */
#include "room/furniture/FurnitureComponents.h"

#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "room/furniture/Chair.h"

FurnitureComponent& AddFurnitureComponent(Node& piece, const FurnitureComponentData& settings) {
  using Class = FurnitureComponentClass;
  switch (settings.class_) {
    case Class::Chair:
      return piece.Add<Chair>(settings);
    case Class::FusumaController:
      return piece.Add<FusumaController>(settings);
    case Class::PcController:
      return piece.Add<PcController>(settings);
    case Class::SpriteChangeFurniture:
      return piece.Add<SpriteChangeFurniture>(settings);
    case Class::FurTapRoll:
      return piece.Add<FurTapRoll>(settings);
    case Class::FurTapSE:
      return piece.Add<FurTapSE>(settings);
    case Class::TapSoundFurniture:
      return piece.Add<TapSoundFurniture>(settings);
    case Class::TapOrderSoundsFurniture:
      return piece.Add<TapOrderSoundsFurniture>(settings);
    case Class::BGMChangeFurniture:
      return piece.Add<BGMChangeFurniture>(settings);
  }
  // A class that matches no case still gets the plain base component, whose hooks do nothing, so
  // the caller has a valid reference to store.
  return piece.Add<FurnitureComponent>(settings);
}

void FusumaController::OnStart() {
  Log::Info("襖Start");
  _isOpen = false;
  // Puts the door where _isOpen says it is, so that the first tap opens it.
  part(settings.fusumaLeft).SetLocalPosition(Vec3(settings.fusumaClosePosition, 0));
}

void FusumaController::OnTapped() {
  Log::Info("襖Tapped");
  _isOpen = !_isOpen;
  Node& door = part(settings.fusumaLeft);
  const Vec2 end = _isOpen ? settings.fusumaOpenPosition : settings.fusumaClosePosition;
  // A tap halfway turns the door around from where it is. The way back still takes the full
  // duration, 1 second if none is set.
  Tweens::Kill(door);
  tween().LocalMove(door, Vec3(end, 0), settings.duration.value_or(1)).SetEase(Ease::Linear);
}

void PcController::OnStart() {
  StopAllRoutines();
  StartRoutine(SaveScreen());
}

void PcController::OnTapped() {
  Log::Info("PCタップ！");
  // The screen saver loop, or an earlier wake-up, would otherwise go on changing the same picture.
  StopAllRoutines();
  StartRoutine(WakeUp());
}

// Swaps the picture at once and hands back the wait, so that one co_await both shows a screen and
// holds it.
WaitSeconds PcController::Show(Sprite screen, float seconds) {
  part(settings.spriteRenderer).Get<SpriteRenderer>()->sprite = screen;
  return WaitSeconds(seconds);
}

Routine<> PcController::SaveScreen() {
  while (true) {
    co_await Show(settings.screenSaver1, 0.5f);
    co_await Show(settings.screenSaver2, 0.5f);
  }
}

Routine<> PcController::WakeUp() {
  co_await Show(settings.activeScreen, 3);
  co_await Show(settings.darkeningScreen, 2);
  // SaveScreen loops without end, so after 3 seconds active and 2 darkening the saver runs until
  // StopAllRoutines ends it.
  co_await SaveScreen();
}

void SpriteChangeFurniture::OnTapped() {
  // With three sprites, index 2 goes back to 0. With none, the index stays 0 and ShowOnly has
  // nothing to switch.
  ShowOnly(_currentIndex + 1 < settings.sprites.size() ? _currentIndex + 1 : 0);
  Log::Info("currentIndex = {}", _currentIndex);
}

void SpriteChangeFurniture::ShowOnly(size_t index) {
  _currentIndex = index;
  for (size_t i = 0; i < settings.sprites.size(); ++i) part(settings.sprites[i]).SetActive(i == index);
}

void FurTapSE::OnTapped() {
  Mgr::Audio().PlaySound(settings.se);
}

void FurTapRoll::OnTapped() {
  Node& wheel = part(settings.tapRollObject);
  // The spin starts from the present angle and runs to 2160, which is six turns and comes out as 0
  // after fmod, so the wheel ends straight. A tap at 90 degrees covers 2070.
  const float angle = ToEuler(wheel.localRotation()).z;
  Tweens::Kill(wheel);
  tween()
      .Value(angle, 2160.0f, 3, [&wheel](float degrees) { wheel.SetAngle(std::fmod(degrees, 360.0f)); })
      .SetEase(Ease::OutCubic)
      .SetTarget(wheel);
}

void BGMChangeFurniture::OnStart() {
  Mgr::Audio().PlayFurnitureMusic(Music(), settings.volume.value_or(0.8f));
}

void BGMChangeFurniture::OnDestroyed() {
  // The managers may already be gone when the piece is destroyed, as on shutdown, so they are
  // checked before use.
  if (Mgr::Exists()) Mgr::Audio().StopFurnitureMusic(Music());
}

void TapSoundFurniture::Play(const Sound& sound) {
  // The setting that silences effects does not reach a source of one's own.
  if (Mgr::Save().cached().config.muteSE) return;
  // The source is created for the first sound and used again for later ones, which is what lets a
  // new sound replace the old.
  Mgr::Audio().PlaySound(sound, node().GetOrAdd<SoundSource>(), settings.volume.value_or(1));
}

void TapOrderSoundsFurniture::OnTapped() {
  // This also keeps the modulo below from dividing by zero.
  if (settings.tapSounds.empty()) return;
  Play(settings.tapSounds[_nowIndex]);
  // Three sounds play as 0, 1, 2, 0. The index moves on even when Play returned early because
  // effects are muted.
  _nowIndex = (_nowIndex + 1) % settings.tapSounds.size();
}
