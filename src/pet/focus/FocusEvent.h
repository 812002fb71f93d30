#pragma once

#include "core/types/FlagType.h"
#include "flow/state/Event.h"
#include "pet/character/Character.h"
#include "pet/speech/MsgContext.h"

class CharaActionUI;

/// An event about the character in focus. It plays on a cleared stage and returns to the focus state.
class FocusEvent : public Vorlapet::Event {
public:
  using Event::Event;

protected:
  Character& target() const;
  CharaActionUI& actions() const;
  MsgContext MakeContext(ContextType type) const { return {.type = type, .chara = target().data}; }

  /// Fades everybody and everything else, and stops their talk.
  void HideOthers();
  void ShowOthers();
  /// Sends the character on its way, restores the stage and changes state.
  void ReturnToFocus();

  /// A puff that covers a change of clothes.
  void PlaySmoke(const Node& slot);
  /// Its present outfit becomes the one that it wears at the next start.
  void RememberOutfit();
  Routine<> ShowTipOnce(FlagType shownFlag, std::string headerKey, std::string contentKey);
};
