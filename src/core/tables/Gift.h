/*
 * Defines the rows for gifts and for wearable accessories, and the two tables that look them up by
 * giftId. An accessory is a gift with two more columns, so code that takes a CharaGift can take
 * either. The rows hold no texts, only build their keys from giftId: gift 25 is named by
 * "gift_name_25".
 */
#pragma once

#include <string>
#include <vector>

#include "core/tables/Table.h"
#include "core/text/Localize.h"
#include "core/types/AccessoryType.h"
#include "core/types/PriceType.h"
#include "core/types/Rarity.h"
#include "core/types/SeasonType.h"

VORLAPET_ENUM(CharaGiftType, None, Consumable, Accessory);

/// Something to give to a character.
struct CharaGift {
  static constexpr int FirstAccessoryId = 1000;
  /// The one gift that the shop always has.
  static constexpr int CakeId = 25;

  int giftId = 0;
  Sprite iconSprite{};
  CharaGiftType giftType{};
  PriceType priceType{};
  int price = 0;
  int lovePoint = 0;
  Rarity rarity{};
  /// The characters that refuse it.
  std::vector<std::string> excludeCharaKeys{};
  VORLAPET_FIELDS(giftId, iconSprite, giftType, priceType, price, lovePoint, rarity, excludeCharaKeys)

  std::string NameKey() const { return fmt::format("gift_name_{}", giftId); }
  std::string DescKey() const { return fmt::format("gift_desc_{}", giftId); }
  std::string displayName() const { return LocalizeOr(NameKey(), "NO NAME"); }
  std::string desc() const { return LocalizeOr(DescKey()); }
};

/// A gift that the character keeps and wears.
struct AccessoryInfo : CharaGift {
  AccessoryType accessoryType{};
  SeasonType seasonType{};
  // Lists the inherited fields again, so a column added to CharaGift has to be added here as well.
  VORLAPET_FIELDS(giftId, iconSprite, giftType, priceType, price, lovePoint, rarity, excludeCharaKeys,
                  accessoryType, seasonType)
};

using CharaGiftTable = KeyedTable<CharaGift, &CharaGift::giftId>;
using AccessoryTable = KeyedTable<AccessoryInfo, &AccessoryInfo::giftId>;
