/*
 * Gives buttons and toggles their press sounds and scale, and adds a looping pulse. OnPointerDown
 * leads to PlayPointerDown at once or after a delay, and OnPointerUp restores the scale only if
 * that ran. Clicks arrive separately, through the control's own event.
 */
#include "ui/widget/AnimatedButton.h"

void AnimatedButton::OnCreated() {
  if (const auto button = node().Get<UIButton>()) Listen(button->onClick, [this] { OnButtonPressed(); });
}

void AnimatedButton::OnPointerDown() {
  _hasShownPress = false;
  if (!node().Get<Selectable>()->isInteractable()) return;
  if (!longTap) return PlayPointerDown();
  _longTapTween = tween().DelayedCall(0.1f, [this] { PlayPointerDown(); }).SetUnscaled();
}

void AnimatedButton::PlayPointerDown() {
  _hasShownPress = true;
  Theme::playSound(settings.pressed_sound);
  node().SetLocalScale(settings.pressedScale);
}

void AnimatedButton::OnPointerUp() {
  _longTapTween.Kill();
  if (_hasShownPress) node().SetLocalScale(1);
}

void AnimatedButton::OnButtonPressed() {
  // A long-tap button clicked within 0.1 seconds has not sounded its press yet, so both sounds
  // play. This needs the click to come before OnPointerUp kills the tween.
  if (_longTapTween.isActive()) Theme::playSound(settings.pressed_sound);
  Theme::playSound(settings.clicked_sound);
}

void AnimatedToggle::OnCreated() {
  Listen(node().Get<UIToggle>()->onValueChanged, [this](bool isOn) { OnToggled(isOn); });
}

void AnimatedToggle::OnToggled(bool isOn) {
  if (isOn) Theme::playSound(settings.clicked_sound);
}

void ButtonScaleAnimation::UpdateTween() {
  // The old sequence loops for ever and would fight the new one over the scale.
  _sequence.Kill();
  _sequence = tween()
                  .Sequence()
                  .Append(tween().Scale(node(), to, duration1).SetEase(tweenCurve1))
                  .Append(tween().Scale(node(), 1, duration2).SetEase(tweenCurve2))
                  .AppendInterval(interval)
                  .SetLoops(Tween::Forever);
}
