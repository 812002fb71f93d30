#pragma once

#include "engine/base/Enum.h"

/// The places where an accessory can be worn.
VORLAPET_FLAGS(AccessoryType, None = 0, Hat = 1, Glasses = 2, RibbonNeck = 4, RibbonHead = 8, Ribbon = 12);
