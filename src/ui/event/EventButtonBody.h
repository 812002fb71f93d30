#pragma once

#include "engine/kit/Kit.h"

class PressButton;

/// What the event's banners and its entry buttons have in common: a press that calls back, a lock over it,
/// a badge, a label, and a fade in and out. A subclass builds the widgets and binds them here.
class EventButtonBody : public Component {
public:
  void SetOnClick(Action onPressed) { _onPressed = std::move(onPressed); }
  void OnPressed() {
    if (_onPressed) _onPressed();
  }
  /// Locked, the lock takes the press and the button none.
  void SetUnlock(bool isUnlocked);
  void SetBadge(bool isOn) { _badge->SetActive(isOn); }

protected:
  static constexpr float FadeSeconds = 0.6f;

  /// Fades in or out; presses and the label only while shown.
  void Fade(bool isShown);

  Handle<PressButton> _button, _lockButton;
  Handle<Node> _badge, _label;

private:
  Action _onPressed;
};
