#pragma once

#include "engine/kit/Kit.h"

/// A disc of the room screen, with a badge and a lock. It has the name of its node.
class TopHeaderButton : public Component {
public:
  TopHeaderButton(Sprite icon, Color color, float size = 108)
      : _icon(std::move(icon)), _color(color), _size(size) {}

  void SetOnClick(Action onPressed) { _onPressed = std::move(onPressed); }
  /// Without one, a locked button runs its usual action.
  void SetOnLockedClick(Action onPressed) { _onLockedPressed = std::move(onPressed); }
  void OnPressed();
  void SetBadge(bool isOn) { _badge->SetActive(isOn); }
  void SetUnlock(bool isUnlocked);

  PressButton& button() const { return *_button; }

  void OnCreated() override;

private:
  Sprite _icon;
  Color _color;
  float _size;
  Handle<PressButton> _button;
  Handle<Node> _badge, _lock;
  Action _onPressed, _onLockedPressed;
};

/// Invites the player to a questionnaire.
class QuestionnaireButton : public TopHeaderButton {
public:
  QuestionnaireButton() : TopHeaderButton("icon/pencil", Theme::Peach) {}

  /// It stays as it is: once hidden, it is gone for good.
  void Show() {}
  void Hide();

  void OnCreated() override;

private:
  Handle<Node> _label;
};
