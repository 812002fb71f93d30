#pragma once

#include "pet/graduate/GraduationRules.h"
#include "pet/stage/PetEvent.h"

/// The ceremony at the end of a life: the pet's speech, its diploma, the player's rewards, and the farewell.
/// Nothing is granted before its end, so a restart repeats it with the same words and pays once.
class GraduateEvent : public PetEvent {
public:
  GraduateEvent() : PetEvent(StateType::Graduate) {}

private:
  Routine<> OnEventStart() override;

  Routine<> TakeTheStage();
  void BuildSpotlight();
  Routine<> GiveSpeech(GraduationWords words);
  Routine<> Say(std::string line, float pause);
  void OnSkipButtonClicked();
  Routine<> WaitForSecondsOrSkip(float seconds);
  Routine<> ShowResult(const Vorla* favorite);

  Routine<GraduationOutcome> AnnounceRewards();
  Routine<> AnnounceCoins(std::string textKey, int coins, int total);

  Routine<bool> AskToStay();
  /// Empty when the player is not sure yet.
  Routine<std::optional<bool>> AskOnce();
  Routine<bool> Ask(std::string headerKey, std::string contentKey);
  /// Has the player pick someone to leave instead; false when they pick nobody.
  Routine<bool> MakeRoom();
  Routine<> SayStaying();
  Routine<> SayLeaving();
  void OnSotsugyoEventEnd(const GraduationOutcome& outcome);

  Handle<Node> _spotlight;
};
