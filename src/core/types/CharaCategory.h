#pragma once

#include "engine/base/Enum.h"

/// A family of characters, which lines and errand logs can be written for. Common is no family.
VORLAPET_ENUM(CharaCategory, Common, Animal, Plant, Food, Object, Spirit);
