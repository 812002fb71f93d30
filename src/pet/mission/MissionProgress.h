#pragma once

#include "core/types/MissionTypes.h"

struct OtherEventMissionInfo;

/// The player's progress, to compare with a mission's target. Zero for a category that counts nothing.
int GetNormalMissionValue(MissionCategory category);
int GetEventMissionValue(const OtherEventMissionInfo& mission);
