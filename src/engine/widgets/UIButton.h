#pragma once

#include "engine/draw/FadeGroup.h"
#include "engine/widgets/EventSystem.h"

/// A widget that can be pressed, unless it is switched off.
class Selectable : public PressHandler {
public:
  bool interactable = true;

  /// Also minds the fade groups above it.
  bool isInteractable() const { return interactable && FadeGroup::IsInteractable(node()); }
  bool isPressed() const { return _isPressed; }

  void OnPointerDown() override { _isPressed = isInteractable(); }
  void OnPointerUp() override { _isPressed = false; }
  void OnDisabled() override { _isPressed = false; }

private:
  bool _isPressed = false;
};

/// A click on any graphic of its node; it has no look of its own.
class UIButton : public Selectable {
public:
  Signal<> onClick;

  void OnPointerClick() override {
    if (isInteractable()) onClick.Emit();
  }
};
