#pragma once

#include "engine/base/Enum.h"

/// What a room's latest news is about.
VORLAPET_ENUM(RecentNewsType, LastGraduateChara = 1, LastFortuneResult = 2);
