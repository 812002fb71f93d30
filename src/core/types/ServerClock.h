#pragma once

#include "core/types/Newest.h"
#include "engine/base/DateTime.h"

/// The back end's clock, as far as saved data and tables need it. While an implementation lives, it is the
/// one that the static functions ask; the newest one wins.
class ServerClock : public Newest<ServerClock> {
public:
  /// False until the server has told its time, and while there is no clock.
  static bool hasFetched() { return Current() && Current()->HasServerTime(); }
  /// Server time in the device's zone; the zero date while there is no clock.
  static DateTime Now() { return Current() ? Current()->ServerTime() : DateTime(); }

protected:
  virtual ~ServerClock() = default;

private:
  virtual bool HasServerTime() const = 0;
  virtual DateTime ServerTime() const = 0;
};
