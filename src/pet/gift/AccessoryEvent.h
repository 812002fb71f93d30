#pragma once

#include "pet/focus/FocusEvent.h"

/// The character tries on the accessory that it was just given, on the stage that the present event set.
class AccessoryEvent : public FocusEvent {
public:
  AccessoryEvent() : FocusEvent(StateType::Accessory) {}

protected:
  Routine<> OnEventStart() override;

private:
  /// True when it took the place of another.
  bool AttachAccessories();
  void AttachAcc(const AccessoryTemplate& accessory, int slot);
};
