#pragma once

#include "engine/base/DateTime.h"

/// The back end's clock, as far as saved data and tables need it. While an implementation lives, it is the
/// one that the static functions ask; the newest one wins.
class ServerClock {
public:
  ServerClock(const ServerClock&) = delete;
  ServerClock& operator=(const ServerClock&) = delete;

  /// False until the server has told its time, and while there is no clock.
  static bool hasFetched();
  /// Server time in the device's zone; the zero date while there is no clock.
  static DateTime Now();

protected:
  ServerClock();
  virtual ~ServerClock();

private:
  virtual bool HasServerTime() const = 0;
  virtual DateTime ServerTime() const = 0;
};
