#pragma once

#include "engine/routine/Waits.h"

/// The boot's step for tracking consent. Our ads track nobody, so it asks nothing; a port whose ads do
/// holds `requesting` while its question is up.
struct AttRequester {
  static inline bool requesting = false;

  static Routine<> RequestAttConsent() {
    requesting = false;
    co_await NextFrame();
    co_await WaitWhile([] { return requesting; });
  }
};
