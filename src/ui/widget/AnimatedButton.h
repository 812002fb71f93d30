#pragma once

#include "engine/kit/Kit.h"

/// How an animated button or toggle sounds and shrinks.
struct ButtonAnimSettings {
  Sound pressed_sound = Theme::PressSound;
  Sound clicked_sound = Theme::ClickSound;
  float pressedScale = 0.9f;
};

/// Shrinks the plain UIButton on its node while that is held.
class AnimatedButton : public PressHandler {
public:
  ButtonAnimSettings settings;
  /// Waits a moment first, so that a finger which goes on to scroll never shows a press.
  bool longTap;

  explicit AnimatedButton(bool longTap = false) : longTap(longTap) {}

  void PlayPointerDown();
  void OnButtonPressed();

  void OnCreated() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

private:
  Tween _longTapTween;
  bool _hasShownPress = false;
};

/// The same for a plain UIToggle, which clicks when it turns on.
class AnimatedToggle : public AnimatedButton {
public:
  void OnToggled(bool isOn);

  void OnCreated() override;
};

/// An endless pulse that draws the eye.
class ButtonScaleAnimation : public Component {
public:
  Curve tweenCurve1{{{0, 0}, {1, 1}}}, tweenCurve2{{{0, 0}, {1, 1}}};
  float to = 1.1f;
  float duration1 = 0.5f, duration2 = 0.5f, interval = 1;

  void UpdateTween();

  void OnFirstFrame() override { UpdateTween(); }

private:
  Tween _sequence;
};
