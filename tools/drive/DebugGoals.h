#pragma once

#include "Autoplay.h"

namespace DebugGoals {

/// In the developer build: plays to the room and opens the debug menu with five touches at once.
void ToMenu(Player& player, Autoplay& autoplay);

}  // namespace DebugGoals
