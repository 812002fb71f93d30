#pragma once

#include <string>

#include "core/tables/Table.h"
#include "core/types/CharaCategory.h"
#include "core/types/ParamType.h"
#include "core/types/Rarity.h"
#include "core/types/RewardType.h"

/// The size of a find of coins or gems.
VORLAPET_ENUM(ShoppingValueType, None, Minus, Few, Normal, Many, VeryMany);

/// A line of an errand's diary, for characters that share a bit with `paramType`.
struct ShoppingLogInfo {
  int logId = 0;
  Rarity rarity{};
  ParamType paramType{};
  CharaCategory category{};
  RewardType rewardType{};
  int rewardId = 0;
  ShoppingValueType valueType{};
  VORLAPET_FIELDS(logId, rarity, paramType, category, rewardType, rewardId, valueType)

  std::string key() const { return fmt::format("shopping_log_{}", logId); }
};

using ShoppingLogTable = KeyedTable<ShoppingLogInfo, &ShoppingLogInfo::logId>;
