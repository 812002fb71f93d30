#pragma once

#include <string>

#include "engine/base/Enum.h"

/// The most mature ad content that the player may be shown.
VORLAPET_ENUM(AgeRatingType, MA, T, PG, G);

inline std::string ToAdRatingLabel(AgeRatingType type) {
  return EnumName(type);
}
