#pragma once

#include "core/helpers/LogDebugger.h"

/// The developer build's log window: the utility library's window, dressed. It builds its own canvas and
/// starts shown and minimized, a 500 by 500 box in the top-right corner of its parent.
class LogDebugger : public TobrenUtils::LogDebugger {
public:
  /// Above every canvas of the game, the connecting sign included.
  static constexpr int Order = 1200;

  explicit LogDebugger(int order = Order) : _order(order) {}

  void OnCreated() override;

private:
  int _order;
};
