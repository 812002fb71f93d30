#pragma once

#include "pet/stage/PetEvent.h"

class SpriteRenderer;

/// Stages an evolution that has been decided already: the figure in the room still has its old form.
class EvolveEvent : public PetEvent {
public:
  EvolveEvent() : PetEvent(StateType::Evolve) {}

private:
  Routine<> OnEventStart() override;
  Routine<> Stir();
  Routine<> Transform();
  void ReplaceFigure();
  Routine<> Introduce(std::string oldName);
  Routine<> ShowPhaseNote();
  void OnEvolveEnd();
  StateType HandOverToGraduation();
  StateType HandOverToRoom();

  Handle<SpriteRenderer> _shadow;
};
