#pragma once

#include "core/tables/Table.h"
#include "core/text/Localize.h"
#include "core/types/PriceType.h"
#include "core/types/Rarity.h"
#include "core/types/UnlockType.h"

/// A portrait that a player can choose for the profile.
struct ProfileIconInfo {
  int iconId = 0;
  PriceType priceType{};
  int price = 0;
  Rarity rarity{};
  Sprite iconSprite{};
  UnlockType unlockType{};
  int unlockValue = 0;
  VORLAPET_FIELDS(iconId, priceType, price, rarity, iconSprite, unlockType, unlockValue)

  std::string displayName() const { return Localize("profile_icon_name", iconId); }
};

struct ProfileIconTable : KeyedTable<ProfileIconInfo, &ProfileIconInfo::iconId> {
  /// An unknown id gives the first icon, so this is null only for an empty table.
  const ProfileIconInfo* Find(int iconId) const {
    const ProfileIconInfo* exact = KeyedTable::Find(iconId);
    return exact || rows.empty() ? exact : &rows.front();
  }

  using KeyedTable::Contains;
  bool Contains(int iconId) const { return ContainsKey(iconId); }
};
