/*
 * Keeps the handles that OnCreated binds and UpdateUI switches, so the node must be built before
 * UpdateUI or button() is used; a press runs the action last given to SetOnClick.
 */
#pragma once

#include "engine/kit/Kit.h"

class FlagData;
class ItemData;

/// The button of the speed-up skill: locked, ready, or resting.
class SkillButton : public Component {
public:
  void SetOnClick(Action onPressed) { _onPressed = std::move(onPressed); }
  void OnPressed();
  void UpdateUI(const FlagData& flag, const ItemData& item);

  PressButton& button() const { return *_button; }
  Sprite skillSprite() const { return "icon/skill"; }

  void OnCreated() override;

private:
  Handle<PressButton> _button;
  Handle<Node> _lock, _guage, _adsBadge;
  Handle<UIText> _timeText;
  Action _onPressed;
};
