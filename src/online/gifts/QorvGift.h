#pragma once

#include <string>
#include <vector>

#include "core/tables/Reward.h"
#include "engine/base/DateTime.h"

/// A present that waits for the player at the back end.
struct QorvGift {
  std::string itemId;
  std::string giftName;
  /// In Japan time; the zero date when it never expires.
  DateTime limitDate;
  /// Never empty.
  std::vector<QorvReward> reward;

  bool hasExpiration() const { return limitDate != DateTime(); }
};
