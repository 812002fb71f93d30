#pragma once

#include "pet/stage/PetEvent.h"

/// The pet answers the word that it has eaten. Then it evolves, if that was the last meal of its phase.
class ReactionEvent : public PetEvent {
public:
  ReactionEvent() : PetEvent(StateType::Reaction) {}

private:
  Routine<> OnEventStart() override;
  void OnReactionEnd();
};
