#pragma once

#include "engine/base/Enum.h"

/// The menus, features and tips that open as the player progresses. Shopping is the errands.
VORLAPET_ENUM(MenuUnlockType, Furniture, Shopping, Config, ItemAndPack, Mission, FurTips, List, Skill,
              Training, News, StaminaTips, Fortune, Friend);
