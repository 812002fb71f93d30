#pragma once

#include <string>

#include "engine/base/Enum.h"

/// The game's states. Each lives in a scene named after its number and name.
VORLAPET_ENUM(StateType, Initial, Main, Fever, QorvSelect, Reaction, Evolve, Graduate, Layout, NewGame,
              Training, Dictionary, Tutorial, TrainingEnd, Shopping, CharaFocus, Friend, Present, Accessory,
              Affection, ChangeAccessory, EventSquare, Sugoroku = 22);

/// For example "01_Main".
inline std::string GetSceneName(StateType type) {
  return fmt::format("{:02}_{}", ToInt(type), type);
}
