#pragma once

#include "engine/base/Enum.h"

/// How hard a thing is to come by; shown as stars, except for None.
VORLAPET_ENUM(Rarity, None = -1, Normal, Rare, SuperRare, UltraRare);
