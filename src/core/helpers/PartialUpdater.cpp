/*
 * Moves a window of delta indices along a range of total, one step per update. PartialUpdater only
 * reports the window, while ActionPartialUpdater calls its action for the indices in it.
 */
#include "core/helpers/PartialUpdater.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Generic {
namespace {

int CheckedDelta(int delta) {
  if (delta <= 0) throw std::invalid_argument(fmt::format("delta must be greater than 0. Actual: {}", delta));
  return delta;
}

}  // namespace

PartialUpdater::PartialUpdater(int total, int delta) : total(total), delta(CheckedDelta(delta)) {}

void PartialUpdater::OnUpdate() {
  if (total <= 0) {
    firstIndex = lastIndex = 0;
    return;
  }
  firstIndex = lastIndex % total;
  // For total 10 and delta 4 the third window is 8 to 10, or 8 to 2 when cyclic, where the last
  // index lies below the first.
  lastIndex = cyclicLastIndex ? (firstIndex + delta) % total : std::min(firstIndex + delta, total);
}

ActionPartialUpdater::ActionPartialUpdater(std::function<void(int)> onUpdate, int total, int delta)
    : onUpdate(std::move(onUpdate)), total(total), delta(CheckedDelta(delta)) {}

void ActionPartialUpdater::OnUpdate() {
  if (total <= 0) return;
  // When delta equals total the remainder is 0, yet the whole range is due.
  const int count = delta % total == 0 ? total : delta % total;
  firstIndex = lastIndex;
  lastIndex = (firstIndex + delta) % total;
  for (int i = 0; i < count; ++i) onUpdate((firstIndex + i) % total);
}

}  // namespace Generic
