#pragma once

#include <string>

#include "core/types/ParamType.h"
#include "engine/base/Enum.h"

/// The lessons that the pet can take.
VORLAPET_ENUM(TrainingType, None = -1, Cooking, BlackMagic, BlackWhite, DJ, Waterfall);

/// For example "03_DJ".
inline std::string GetSceneName(TrainingType type) {
  return fmt::format("{:02}_{}", ToInt(type), type);
}

namespace TrainingTypeExtensiosn {

inline std::string GetSceneName(TrainingType type) {
  return ::GetSceneName(type);
}
/// The axis that the lesson trains, one bit by its number: `DJ` gives `Y`.
inline ParamType GetParamType(TrainingType type) {
  return static_cast<ParamType>(1u << (static_cast<unsigned>(ToInt(type)) & 31));
}

}  // namespace TrainingTypeExtensiosn
