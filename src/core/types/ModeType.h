#pragma once

#include <cmath>

#include "engine/base/Enum.h"

/// The timed boosts; the number is the reward id.
VORLAPET_FLAGS(ModeType, None = 0, GuageUp = 1, GoldUp = 2, SpeedUp = 4, SuperGuageUp = 8);

/// The boost's place in the saved timers; -1 when the value is no boost at all.
inline int ToIndex(ModeType type) {
  const int flag = static_cast<int>(type);
  return flag > 0 ? static_cast<int>(std::nearbyint(std::log2(static_cast<float>(flag)))) : -1;
}

constexpr ModeType ModeTypeFromIndex(int index) {
  return static_cast<ModeType>(1 << (index & 31));
}
constexpr ModeType ToModeType(int rewardId) {
  return static_cast<ModeType>(rewardId);
}
