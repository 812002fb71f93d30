#pragma once

#include "core/save/SaveManager.h"

/// Puts into one file its share of what a new player starts with. Nothing is written.
void GrantStartingGoods(SaveManager& save, SaveFile file);
