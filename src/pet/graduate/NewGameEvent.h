#pragma once

#include "pet/stage/PetEvent.h"

namespace Vorlapet {

/// The next pet is born, and the player gets what the last one has earned them.
class NewGameEvent : public PetEvent {
public:
  NewGameEvent() : PetEvent(StateType::NewGame) {}

private:
  Routine<> OnEventStart() override;
  void RecordBirth();
  Routine<> Hatch();
  Routine<> ExplainFullRoom();
  void RequestReview();
};

}  // namespace Vorlapet
