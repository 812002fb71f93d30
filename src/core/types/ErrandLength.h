#pragma once

#include "core/types/ShoppingTimeType.h"

/// The errand length that a stored value stands for: itself when an errand lasts that long, and otherwise
/// (a damaged or foreign file) the nearest length there is, so that the errand can still be brought home.
constexpr ShoppingTimeType NearestErrandLength(ShoppingTimeType type) {
  if (ToHour(type) > 0) return type;
  return ToInt(type) < ToInt(ShoppingTimeType::Short) ? ShoppingTimeType::Short : ShoppingTimeType::Long;
}
