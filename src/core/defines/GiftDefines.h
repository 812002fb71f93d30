#pragma once

#include <vector>

#include "core/tables/Gift.h"

/// What a worn accessory is built from. The picture's pivot goes on the slot.
struct AccessoryTemplate {
  int giftId = 0;
  Sprite mainSprite{};
  const AccessoryInfo* info = nullptr;
};

/// The accessories.
struct AccDefines {
  AccessoryTable infoTable;
  std::vector<AccessoryTemplate> accessoryTemplates;

  void Setup();
  const AccessoryInfo* GetInfo(int giftId) const { return infoTable.Get(giftId); }
  /// An unknown id is logged and gives null.
  const AccessoryTemplate* GetTemplate(int giftId) const;
};

/// Everything that can be given to a character.
struct CharaGiftDefines {
  const AccessoryTable& accessoryTable;
  CharaGiftTable infoTable{};
  /// The plain gifts, then the accessories.
  std::vector<const CharaGift*> allTable{};

  void Setup();
  const CharaGift* GetInfo(int giftId) const;
};
