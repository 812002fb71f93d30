#pragma once

#include "engine/tween/Tween.h"
#include "flow/state/Event.h"

class UIImage;
struct HelpPage;

/// Plays the introduction that the state file names, and goes back to the room.
class TutorialEvent : public Vorlapet::Event {
public:
  TutorialEvent() : Event(StateType::Tutorial) {}

  void OnCreated() override;

private:
  Routine<> OnEventStart() override;
  Routine<> Play();
  Routine<> ShowHelpPopup(HelpPage page);
  Routine<> ShowNotification(std::string headerKey, std::string contentKey);
  Routine<> OnTvTutorial();
  Routine<> Read();

  /// Dims the screen but for a circle that closes in on a point of the room.
  Routine<> ShowFocus(Vec3 roomPosition, float scale, float duration);
  Routine<> HideFocus(float duration);
  void MoveFocus(float scale, float alpha, float duration, Ease ease);

  Handle<UIImage> _black;
  Handle<Node> _focus;
  Tween _tween;
};
