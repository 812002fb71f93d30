/*
 * Flips a toggle on a click and, when one in a group goes on, switches off the others.
 */
#include "engine/widgets/UIToggle.h"

void UIToggle::OnPointerClick() {
  const Handle<ToggleGroup> group = node().GetInParent<ToggleGroup>();
  // Without allowSwitchOff, a click on the lit toggle of a group does nothing.
  if (isInteractable() && (!_isOn || !group || group->allowSwitchOff)) SetOn(!_isOn);
}

void UIToggle::Set(bool isOn, bool shouldTell) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  if (const Handle<ToggleGroup> group = node().GetInParent<ToggleGroup>(); group && isOn) {
    for (const Handle<UIToggle>& other : group->node().GetAllInChildren<UIToggle>()) {
      // Toggles below that belong to another, nested group are left alone.
      if (other.get() != this && other->node().GetInParent<ToggleGroup>() == group) other->SetOn(false);
    }
  }
  if (shouldTell) onValueChanged.Emit(isOn);
}
