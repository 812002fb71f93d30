#pragma once

#include "Autoplay.h"

namespace TourGoals {

/// Plays to the room and drags across it, one way and then the other, by real touches; fails when its
/// camera follows neither drag, as it would while a guided tour still held the room.
void ToCameraDrag(Player& player, Autoplay& autoplay);

}  // namespace TourGoals
