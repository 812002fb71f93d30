#pragma once

#include "Autoplay.h"

/// The goals of the missions, the errands and the dictionary, played by taps alone from wherever the game is.
namespace ActivityGoals {

/// Plays on until a mission can be collected, then, unless `onlyDone`, collects it in the mission menu. Ends
/// in the room.
void ToMission(Player& player, Autoplay& autoplay, bool onlyDone = false);
/// Sends a pal on an errand; or, when one is out, waits for it and reads its diary. Ends in the room.
void ToErrand(Player& player, Autoplay& autoplay);
/// Ends in the dictionary.
void ToDictionary(Player& player, Autoplay& autoplay);

}  // namespace ActivityGoals
