#pragma once

#include "engine/base/Enum.h"

/// How a piece of furniture or a profile icon is obtained.
VORLAPET_ENUM(UnlockType, Unknown, Initial, QorvRank, Item, DailyBonus, Mission, GoShopping, Affection,
              DailyShop, Fortune, Pack);
