#pragma once

#include <functional>

namespace Generic {

/// Spreads work over frames: each update moves on to the next window, from `firstIndex` up to `lastIndex`.
struct PartialUpdater {
  int total, delta;
  /// Lets a window wrap around instead of stopping short at the end.
  bool cyclicLastIndex = false;
  int firstIndex = 0, lastIndex = 0;

  /// Throws unless `delta` is positive.
  PartialUpdater(int total, int delta);

  void OnUpdate();
};

/// Calls an action for each index of the next window, wrapping around, and for none twice in one update.
struct ActionPartialUpdater {
  std::function<void(int)> onUpdate;
  int total, delta;
  int firstIndex = 0, lastIndex = 0;

  /// Throws unless `delta` is positive.
  ActionPartialUpdater(std::function<void(int)> onUpdate, int total, int delta);

  void OnUpdate();
};

}  // namespace Generic
