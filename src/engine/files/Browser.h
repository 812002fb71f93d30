#pragma once

#include <string>

#include "engine/base/Signal.h"

/// The way out to the player's web browser. A run without a window opens nothing.
class Browser {
public:
  /// Addresses can come from a server, so anything but plain http and https is logged and refused.
  static bool Open(const std::string& url);
  /// Hears of every address that is accepted.
  static Signal<std::string_view>& onOpen();
};
