#pragma once

#include "engine/routine/Routine.h"

namespace Boot {

/// Loads the ten save files, or makes them on a fresh install. It ends only with all ten loaded.
Routine<> CheckSaveData();
/// Carries out a restore that the operator has ordered, if the player agrees or has no say.
Routine<> CheckRestore();

}  // namespace Boot
