/*
 * Turns lineup rows into shop items ready to show. Each row's reward or shop row is looked up in
 * its own table to make a base item, and WithTerms then lays the lineup's id and price over it,
 * plus the purchase limit for events. A lookup that fails gives no item and Shelve drops it, so a
 * shelf can be shorter than its lineup. Daily offers take two steps: numbers are drawn by weight
 * first, and items are built from those numbers later.
 */
#include "core/tables/ShopLineup.h"

#include "core/defines/DefineManager.h"
#include "core/util/WAM.h"

namespace {

ShopItem MakeOffer(ShopItemType kind, RewardColumns reward, const auto& thing, const Sprite& icon) {
  ShopItem item{reward};
  // No row has this id, so the name is overridden below and the callers override the effect text.
  // Without that, itemName would look up the key `shop_-1_name`.
  item.shopId = -1;
  item.itemType = kind;
  item.iconSprite = icon;
  item.rarity = thing.rarity;
  item.priceType = thing.priceType;
  item.price = thing.price;
  item.sizeHeaderKey = "menu_shop_size_header_piece";
  item.sizeValueKey = "menu_shop_size_piece";
  item.overrideItemName = thing.displayName();
  return item;
}

ShopItem MakeGiftOffer(const CharaGift& gift) {
  ShopItem item =
      MakeOffer(ShopItemType::DailyCharaGift, {RewardType::CharaGift, gift.giftId, 1}, gift, gift.iconSprite);
  item.overrideEffectText = Localize("menu_shop_gift_effect", gift.lovePoint) + "\n" + gift.desc();
  return item;
}

ShopItem WithTerms(ShopItem item, const DailyShopItemLineup& row) {
  item.eventShopId = row.number;
  // Type and price are overridden independently. A gift of 300 coins with only an override price
  // of 200 costs 200 coins; with only the type Gem it costs 300 gems.
  if (row.overridePriceType != PriceType::None) item.priceType = row.overridePriceType;
  if (row.overridePrice != -1) item.price = row.overridePrice;
  return item;
}

ShopItem WithTerms(ShopItem item, const EventShopItemLineup& row) {
  item.eventShopId = row.eventShopId;
  item.purchaseLimit = row.purchaseLimit;
  // The item's own type and price serve as the base. They are passed by value, so the call can
  // overwrite the fields without disturbing what it reads.
  item.SetOverridePrice(row, item.priceType, item.price);
  return item;
}

void Shelve(std::vector<ShopItem>& shelf, std::optional<ShopItem> item) {
  if (item) shelf.push_back(std::move(*item));
}

}  // namespace

ShopItem MakeFurnitureOffer(ShopItemType kind, const FurnitureInfo& piece) {
  ShopItem item = MakeOffer(kind, {RewardType::Furniture, piece.id, piece.effectValue}, piece, piece.sprite);
  item.overrideEffectText = Localize("menu_shop_fur_effect", piece.effectValue) + "\n" + piece.description();
  return item;
}

const DailyShopItemLineup* DailyShopItemLineupTable::Find(int number) const {
  // Only this Find falls back to the first row. The inherited Get and ContainsKey use the exact
  // search, so they still report an unknown number as missing.
  const Row* exact = KeyedTable::Find(number);
  return exact || rows.empty() ? exact : &rows.front();
}

std::vector<int> DailyShopItemLineupTable::ChooseDailyItemNumbers(
    int size, const std::function<bool(int iconId)>& canOfferIcon) const {
  // Rows without a positive weight are removed up front; otherwise they would keep the loop going
  // after the drawable rows run out. The callback is asked about profile icons only.
  auto candidates = Where([&](const Row& row) {
    return row.weight > 0 && (row.rewardType != RewardType::ProfileIcon || canOfferIcon(row.rewardId));
  });
  std::vector<int> numbers;
  while (std::ssize(numbers) < size && !candidates.empty()) {
    // The weights are rebuilt for each draw because the chosen index must match the shrinking
    // candidate list. From weights 5, 3 and 2, once the first is drawn, the next draw sees just 3
    // and 2.
    std::vector<float> weights;
    for (const Row* row : candidates) weights.push_back(row->weight);
    numbers.push_back(candidates[WAM(weights).SelectOne()]->number);
    // Erasing by number rather than by pointer keeps the result free of repeats even if two rows
    // share a number.
    std::erase_if(candidates, [&](const Row* row) { return row->number == numbers.back(); });
  }
  std::ranges::sort(numbers);
  return numbers;
}

std::vector<ShopItem> DailyShopItemLineupTable::GetDailyItems(std::span<const int> numbers) const {
  std::vector<ShopItem> items;
  for (const int number : numbers) {
    // An unknown number yields the first row's offer here, counted under that row's number and not
    // the one asked for.
    const Row* row = Find(number);
    if (row && row->rewardType == RewardType::CharaGift) Shelve(items, CreateGiftItem(*row));
    if (row && row->rewardType == RewardType::ProfileIcon) Shelve(items, CreateIconItem(*row));
  }
  return items;
}

std::optional<ShopItem> DailyShopItemLineupTable::CreateGiftItem(const Row& row) {
  const CharaGift* gift = Defines().charaGift.GetInfo(row.rewardId);
  if (!gift) return std::nullopt;
  return WithTerms(MakeGiftOffer(*gift), row);
}

std::optional<ShopItem> DailyShopItemLineupTable::CreateIconItem(const Row& row) {
  const ProfileIconInfo* icon = Defines().profileIconTable.Find(row.rewardId);
  if (!icon) return std::nullopt;
  ShopItem item =
      MakeOffer(ShopItemType::DailyIcon, {RewardType::ProfileIcon, icon->iconId, 1}, *icon, icon->iconSprite);
  item.overrideEffectText = Localize("menu_shop_icon_effect");
  return WithTerms(item, row);
}

EventShopItems EventShopItemLineupTable::SetEventShopItems(int eventId,
                                                           const FortuneInfo* eventFortune) const {
  EventShopItems shop;
  for (const Row* row : GetEventLineups(eventId)) {
    if (row->rewardType == RewardType::CharaGift) {
      Shelve(shop.giftItems, CreateCharaGiftItem(*row));
    } else if (row->rewardType == RewardType::Furniture) {
      Shelve(shop.furItems, CreateFurItem(*row));
    } else {
      // Every other reward type is sold through the shop row named by shopId, so rewardId is not
      // used to find the item.
      Shelve(shop.eventItems, CreateEventItem(*row, eventFortune));
    }
  }
  return shop;
}

std::optional<ShopItem> EventShopItemLineupTable::CreateFurItem(const Row& row) {
  const FurnitureInfo* piece = Defines().furniture.GetInfo(row.rewardId);
  if (!piece) return std::nullopt;
  return WithTerms(MakeFurnitureOffer(ShopItemType::FurnitureNotUnlock, *piece), row);
}

std::optional<ShopItem> EventShopItemLineupTable::CreateCharaGiftItem(const Row& row) {
  const CharaGift* gift = Defines().charaGift.GetInfo(row.rewardId);
  if (!gift) return std::nullopt;
  return WithTerms(MakeGiftOffer(*gift), row);
}

std::optional<ShopItem> EventShopItemLineupTable::CreateEventItem(const Row& row,
                                                                  const FortuneInfo* eventFortune) {
  const ShopItem* original = Defines().shopItemTable.Find(row.shopId);
  if (!original) return std::nullopt;
  // AsEventItem works on a copy, so the table row stays as it is. It also resets the purchase
  // limit to -1, so WithTerms must come after it or the lineup's limit would be lost.
  ShopItem item = WithTerms(AsEventItem(*original), row);
  if (row.rewardType == RewardType::EventTicket) {
    // Replaces the empty object set by AsEventItem, which would otherwise put the candy's name
    // into a ticket's text.
    item.eventTextObject = eventFortune ? Localize(eventFortune->nameKey()) : Localize("fortune");
  }
  return item;
}
