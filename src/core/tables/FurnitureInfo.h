#pragma once

#include <string>

#include "core/tables/Table.h"
#include "core/text/Localize.h"
#include "core/types/FurnitureType.h"
#include "core/types/PriceType.h"
#include "core/types/Rarity.h"
#include "core/types/UnlockType.h"

class ItemData;

/// Whether the furniture id is that of a frame around a character's portrait.
constexpr bool IsCharaFrame(int furnitureId) {
  return furnitureId >= 10000 && furnitureId <= 19999;
}
/// A character's frame comes in this many colours, with consecutive ids.
inline constexpr int CharaFrameColors = 9;

/// A piece of furniture, a wallpaper or a floor.
struct FurnitureInfo {
  int id = 0;
  FurnitureType type{};
  Rarity rarity{};
  int price = 0;
  PriceType priceType{};
  /// How many a player may own.
  int maxSize = 0;
  /// What each piece adds to the worth of a heart.
  int effectValue = 0;
  UnlockType unlockType{};
  int unlockValue = 0;
  /// Not listed in the shop.
  bool isHidden = false;
  /// The tile of a wallpaper or floor. A character frame's is named after its colour number.
  Sprite mainSprite{};
  Sprite fullscreenSprite{};
  /// The icon in menus.
  Sprite sprite{};
  VORLAPET_FIELDS(id, type, rarity, price, priceType, maxSize, effectValue, unlockType, unlockValue, isHidden,
                  mainSprite, fullscreenSprite, sprite)

  /// Whether it hangs on the wall.
  bool isWall() const {
    return HasAny(type, FurnitureType::Picture | FurnitureType::Window | FurnitureType::WallOrnament);
  }
  /// Whether it covers the wall or the floor instead of being an object.
  bool isWallPaper() const { return HasAny(type, FurnitureType::FloorPaper | FurnitureType::WallPaper); }
  bool IsSoldOut(ItemData& item) const;

  std::string NameKey() const { return fmt::format("fur_{}_name", id); }
  std::string DescKey() const { return fmt::format("fur_{}_desc", id); }
  std::string displayName() const { return LocalizeOr(NameKey(), "NO NAME"); }
  std::string description() const { return LocalizeOr(DescKey()); }
  std::string unlockCondText() const;
};

/// The name of a kind of furniture.
struct FurnitureTypeInfo {
  FurnitureType type{};
  /// A text key.
  std::string displayName{};
  VORLAPET_FIELDS(type, displayName)
};

using FurnitureInfoTable = KeyedTable<FurnitureInfo, &FurnitureInfo::id>;
using FurnitureTypeTable = KeyedTable<FurnitureTypeInfo, &FurnitureTypeInfo::type>;
