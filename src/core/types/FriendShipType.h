#pragma once

#include "engine/base/Enum.h"

/// How well the player knows another player; as a bit set, whom a line of speech suits.
VORLAPET_FLAGS(FriendShipType, None = 0, Stranger = 1, Acquaintance = 2, Friend = 4, Any = 7);
