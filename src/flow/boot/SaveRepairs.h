#pragma once

#include "engine/routine/Routine.h"

namespace Boot {

/// Mends what earlier versions saved wrongly. A flag marks each repair as done.
void CheckBugFixProcess();
/// Uploads the statistics once more, once. It waits a few seconds for the followers, or leaves it to the next
/// boot.
Routine<> FixFriendStatistics();

}  // namespace Boot
