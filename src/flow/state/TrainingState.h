#pragma once

#include "core/types/TrainingType.h"
#include "flow/state/State.h"

namespace Vorlapet {

/// What the machine needs of a lesson, which runs in a scene of its own beside the current state.
class TrainingState : public State {
public:
  const TrainingType trainingType;

  explicit TrainingState(TrainingType type) : State(StateType::Training), trainingType(type) {}

  // TODO(lessons): the clock, the title card and the five lessons.
  virtual Routine<> PlayTitle() = 0;
  virtual void StartTimer() = 0;
};

}  // namespace Vorlapet
