#pragma once

#include "engine/base/Enum.h"

/// The seasons that an event or an accessory belongs to.
VORLAPET_FLAGS(SeasonType, None = 0, Spring = 1, Summer = 2, Halloween = 4, Christmas = 8, NewYear = 16,
               Winter = 24, Valentine = 32);
