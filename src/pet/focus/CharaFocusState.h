#pragma once

#include "flow/state/State.h"

class CharaActionUI;
class Character;

/// The camera stays with one character, whom the player strokes, gives things to and dresses up.
class CharaFocusState : public Vorlapet::State {
public:
  static constexpr float CameraDistance = 8;
  /// How far the camera looks above the character, here and in the events that start from here.
  static constexpr float CameraYOffset = 0.5f;

  Handle<Character> target;

  CharaFocusState() : State(StateType::CharaFocus) {}

  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;
  void OnUpdate() override;

  void OnAccessoryButtonPressed();
  void OnCharacterChanged(Character& character);
  void UpdateAffectionUI();

private:
  void HideRoomControls();
  void ShowRoomControls();
  void ShowTarget();
  void ProcessTap();
  void ProcessCharaTap(Vec3 worldPoint);
  CharaActionUI& actions() const;
};
