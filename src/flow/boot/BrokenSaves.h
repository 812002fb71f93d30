#pragma once

#include <string>

#include "engine/routine/Routine.h"

namespace Boot {

/// For when some save files did not load. Offers the backup of that id, which restarts the game, and
/// failing that to make those files anew. Ends only when all ten are loaded. The id may be empty.
Routine<> RecoverBrokenSaves(std::string userId);

}  // namespace Boot
