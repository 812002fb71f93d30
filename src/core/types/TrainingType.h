#pragma once

#include <string>

#include "engine/base/Enum.h"

/// The lessons that the pet can take.
VORLAPET_ENUM(TrainingType, None = -1, Cooking, BlackMagic, BlackWhite, DJ, Waterfall);

/// For example "03_DJ".
inline std::string GetSceneName(TrainingType type) {
  return fmt::format("{:02}_{}", ToInt(type), type);
}
