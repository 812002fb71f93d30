#pragma once

#include "core/flipbook/FlipAnimation.h"
#include "engine/kit/Kit.h"

/// The sign that the game is waiting for its service. It builds itself, and takes no presses.
class ConnectingUI : public Component {
public:
  void Show();
  void Hide();
  /// After a change of language.
  void UpdateText();

  void OnCreated() override;

private:
  Tween FadeTo(float alpha);

  Handle<FadeGroup> _fade;
  Handle<UIText> _text;
  Handle<FlipAnimImage> _flipAnim;
};
