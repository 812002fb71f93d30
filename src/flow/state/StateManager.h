#pragma once

#include "core/util/Lock.h"
#include "flow/state/TrainingState.h"

namespace Vorlapet {

/// Runs the game's states, one scene each, and a lesson beside them.
class StateManager : public Component {
public:
  StateType initialState = StateType::Initial;

  explicit StateManager(Main& main);

  /// Returns at once. A request is dropped until the change before it has reached its entry routine; one
  /// made from then on overlaps that change.
  void ChangeState(StateType next);
  Routine<> StartInitialState();
  /// Starts a lesson, or with `None` ends the running one, behind the closed screen frame. Returns at once.
  void ChangeTrainingState(TrainingType next, Action executedInFadeOut = {});
  Routine<> StartTrainingState(TrainingType next, bool fadeIn);

  // Passed on to the state and the lesson, unless they are changing.
  void OnUpdate() { Forward(&State::OnUpdate); }
  void OnAppUnfocus() { Forward(&State::OnAppUnfocus); }
  void OnAppFocus() { Forward(&State::OnAppFocus); }

  /// Empty between two states' scenes.
  Handle<State> currentState() const { return _currentState; }
  /// That of the last state, while there is none.
  StateType currentStateType() const { return _currentStateType; }
  Handle<TrainingState> currentTState() const { return _currentTState; }
  bool isCurrentTraining() const { return static_cast<bool>(_currentTState); }
  bool isChanging() const { return _locks.isLocked(); }
  bool isTChanging() const { return _tlocks.isLocked(); }
  TransmitScene& trans();

private:
  Routine<> Change(StateType next);
  Routine<> LoadState(StateType type);
  Routine<> ChangeLesson(TrainingType next, Action executedInFadeOut);
  Routine<> EndLesson();
  void Forward(void (State::*call)());

  Handle<Main> _main;
  Handle<State> _currentState;
  Handle<TrainingState> _currentTState;
  Handle<TransmitScene> _trans;
  StateType _currentStateType = StateType::Initial;
  LockSet _locks, _tlocks;
  /// The entry of the current state, which belongs to that state and ends with it.
  Task<> _entering;
  bool _alreadySceneChanging = false;
};

}  // namespace Vorlapet
