#pragma once

#include "engine/widgets/UIButton.h"

/// Of the toggles below its node, at most one is on.
class ToggleGroup : public Component {
public:
  /// Whether a click may turn off the one that is on.
  bool allowSwitchOff = false;
};

/// On or off, flipped by a click. It belongs to the nearest ToggleGroup above it, if any.
class UIToggle : public Selectable {
public:
  Signal<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void SetOn(bool isOn) { Set(isOn, true); }
  /// Its own listeners hear nothing; those of a toggle that this turns off do.
  void SetOnWithoutEvent(bool isOn) { Set(isOn, false); }

  void OnPointerClick() override;

private:
  void Set(bool isOn, bool shouldTell);

  bool _isOn = false;
};
