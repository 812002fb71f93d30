/*
 * Builds the lists of accessories and gifts from their tables. They hold pointers to table rows,
 * so `Setup` must run again if rows are added or moved; it clears first, which prevents
 * duplicates.
 */
#include "core/defines/GiftDefines.h"

#include "engine/base/Log.h"

void AccDefines::Setup() {
  accessoryTemplates.clear();
  for (const AccessoryInfo& row : infoTable) accessoryTemplates.push_back({row.giftId, row.iconSprite, &row});
}

const AccessoryTemplate* AccDefines::GetTemplate(int giftId) const {
  const auto found = std::ranges::find(accessoryTemplates, giftId, &AccessoryTemplate::giftId);
  if (found != accessoryTemplates.end()) return &*found;
  Log::Error("指定の装飾は存在しません: {}", giftId);
  return nullptr;
}

void CharaGiftDefines::Setup() {
  allTable.clear();
  for (const CharaGift& row : infoTable) allTable.push_back(&row);
  for (const CharaGift& row : accessoryTable) allTable.push_back(&row);
}

const CharaGift* CharaGiftDefines::GetInfo(int giftId) const {
  // A plain gift wins if both tables hold the id.
  const CharaGift* plain = infoTable.Find(giftId);
  return plain ? plain : accessoryTable.Find(giftId);
}
