#pragma once

#include "engine/base/Enum.h"

/// A mission is `Completed` when its target is reached, and `Received` once its reward is collected.
VORLAPET_ENUM(MissionStatusType, NotCompleted, Completed, Received);
