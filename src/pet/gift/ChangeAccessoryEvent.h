#pragma once

#include "pet/focus/FocusEvent.h"

VORLAPET_ENUM(DressUpType, Random, Season, Removed, Back);

/// Dressing up: the character draws outfits from what it owns until the player likes one.
class ChangeAccessoryEvent : public FocusEvent {
public:
  ChangeAccessoryEvent() : FocusEvent(StateType::ChangeAccessory) {}

protected:
  Routine<> OnEventStart() override;

private:
  Routine<DressUpType> AskForStyle();
  Routine<> RetryUntilLiked(DressUpType style);
  Routine<> Thank(DressUpType style);
  const SerifBase* ChooseThankSerif(MsgContext& context, DressUpType style) const;
  void ChangeAccessory(DressUpType style);

  /// The character says a line, and after a pause the player picks an answer; gives its index.
  Routine<int> Ask(ContextType question, float pause, std::vector<std::string> answers);
  Routine<int> WaitForPlayerChoice(std::vector<std::string> answers);

  std::optional<int> _chosen;
};
