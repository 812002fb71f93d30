#pragma once

#include "engine/routine/Routine.h"

namespace Boot {

/// Loads the ten save files, or makes them on a fresh install. While one of them is broken it offers a
/// restore instead, and never ends: a restore restarts the game.
Routine<> CheckSaveData();
/// Carries out a restore that the operator has ordered, if the player agrees or has no say.
Routine<> CheckRestore();

}  // namespace Boot
