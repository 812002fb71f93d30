/*
 * Answers two questions about a piece of furniture: whether the player already owns as many as
 * allowed, and which text tells how to unlock it.
 */
#include "core/tables/FurnitureInfo.h"

#include "core/save/data/ItemData.h"

bool FurnitureInfo::IsSoldOut(ItemData& item) const {
  // Reaching the limit already counts: with maxSize 3, owning 3 is sold out.
  return item.GetSizeOfFurniture(id) >= maxSize;
}

std::string FurnitureInfo::unlockCondText() const {
  switch (unlockType) {
    case UnlockType::QorvRank:
      // The only text here that takes a number.
      return Localize("menu_shop_fur_cond_rank", unlockValue);
    case UnlockType::Item:
      return Localize("menu_shop_fur_cond_item");
    case UnlockType::DailyBonus:
      return Localize("menu_shop_fur_cond_daily");
    case UnlockType::Mission:
      return Localize("menu_shop_fur_cond_mission");
    case UnlockType::GoShopping:
      return Localize("menu_shop_fur_cond_goshopping");
    case UnlockType::Fortune:
      return Localize("menu_shop_fur_cond_fortune");
    case UnlockType::Pack:
      return Localize("menu_shop_fur_cond_pack");
    default:
      return Localize("menu_shop_fur_cond_unk");
  }
}
