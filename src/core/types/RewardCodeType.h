#pragma once

#include "engine/base/Enum.h"

/// The campaigns whose code gives a reward once.
VORLAPET_ENUM(RewardCodeType, PreOrder, ZurArodado7);
