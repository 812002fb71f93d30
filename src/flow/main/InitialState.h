#pragma once

#include "flow/state/State.h"

/// The first state after a boot. It builds the room from the save data, and hands over to the state that was
/// interrupted, or to the main state.
class InitialState : public Vorlapet::State {
public:
  InitialState() : State(StateType::Initial) {}

  /// Where a game with that state file goes on.
  static StateType StateToResume(const StateData& saved, bool hasPet);

  Routine<> OnEnter() override;

private:
  void SetupManager();
  void SetupFirst();
  void ShowHeaderValues();
  void LetCharactersIn();
  void Resume();
};
