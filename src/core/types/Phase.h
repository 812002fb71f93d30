#pragma once

#include <string>

#include "engine/base/Enum.h"

/// The pet's life, from birth to graduation.
VORLAPET_ENUM(Phase, Yosho1, Yosho2, Shishun, Kessan, Sotsugyo);

/// The phase's name in the player's language.
std::string GetName(Phase phase);
/// The phases form a ring: after graduation comes a newborn.
Phase Next(Phase phase);
Phase Prev(Phase phase);
