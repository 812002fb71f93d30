#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "pet/speech/RichMessageText.h"

class FadeGroup;
class MessageEnd;

/// The box in which events tell their story. It places itself along the bottom of its parent.
class MessageArea : public Component {
public:
  Handle<RichMessageText> messageText;
  Handle<MessageEnd> messageEnd;

  /// Opens the box and ends as the typing begins. `showEndMark` invites a tap once the text is out.
  Routine<> ShowMessage(std::string text, bool showEndMark = true);
  /// Both type into a box that is open already.
  void ShowText(std::string_view text, bool showEndMark = true);
  void ShowNextMessage(std::string_view text) { ShowText(text); }
  void Show();
  void Hide();

  void OnCreated() override;

private:
  void Clear();
  Tween FadeTo(float alpha, float heightScale, Ease ease);

  Handle<FadeGroup> _cg;
  Tween _fadeAnimation;
};
