#pragma once

#include "core/tables/QorvEventInfo.h"
#include "core/tables/Schedule.h"
#include "core/types/Newest.h"

/// The event that is on now, as far as rewards and prices need to know. The event manager derives from it;
/// while there is none, no event is on.
class HeldEvent : public Newest<HeldEvent> {
public:
  /// -1 for none.
  static int id() { return Current() ? Current()->CurrentEventId() : -1; }
  /// Whether an event is on and the player's rank is high enough to take part.
  static bool isHeld() { return Current() && Current()->IsEventHeld(); }
  /// Null for none.
  static const QorvEventInfo* info();
  static const EventHoldInfo* holdInfo() { return Current() ? Current()->CurrentHoldInfo() : nullptr; }

protected:
  virtual ~HeldEvent() = default;

private:
  virtual int CurrentEventId() const = 0;
  virtual bool IsEventHeld() const = 0;
  virtual const EventHoldInfo* CurrentHoldInfo() const = 0;
};
