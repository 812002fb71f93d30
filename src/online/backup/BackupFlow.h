#pragma once

#include "engine/routine/Routine.h"

namespace BackupFlow {

/// Asks, uploads the save data, and shows the key that fetches it back. A player keeps their first key.
Routine<> StartAsync();

}  // namespace BackupFlow
