#pragma once

#include "flow/state/Event.h"

class CharaManager;
class OneCharaData;

/// An event in the life of the pet: a meal, an evolution, a graduation or a birth.
class PetEvent : public Vorlapet::Event {
public:
  using Event::Event;

protected:
  /// The pet's save record, and its figure in the room.
  static std::shared_ptr<OneCharaData> pet();
  Character& figure() const;
  CharaManager& characters() const;

  /// Types the text into the open message box, and waits for the player to have read it.
  Routine<> Narrate(std::string text);
  /// The pet speaks while the message box opens and narrates; a tap puts both away.
  Routine<> SayAndNarrate(std::string line, std::string narration);
  /// Writes the state file, with the state that a restart is to resume.
  void SaveResumePoint(StateType state) const;
};
