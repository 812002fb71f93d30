#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/Reward.h"
#include "core/types/PriceType.h"
#include "core/types/Rarity.h"
#include "core/types/ShopItemType.h"
#include "engine/base/DateTime.h"

struct EventShopItemLineup;
struct IAPShopItem;
class InPlayData;
class ItemData;
struct PlayData;

/// Something to buy: a table row, or an offer made while running. A plain value, safe to copy.
struct ShopItem : RewardColumns {
  /// -1 for an offer without a row.
  int shopId = 0;
  ShopItemType itemType{};
  Sprite iconSprite{};
  Rarity rarity = Rarity::None;
  /// Whether it can be bought again and again.
  bool isConsume = false;
  PriceType priceType{};
  /// For an ad, the minutes until the next.
  int price = 0;
  /// A pack grants its pack contents instead of the reward here.
  bool isPack = false;
  /// The confirmation's line about how many the player holds.
  std::string sizeHeaderKey{}, sizeValueKey{};
  /// An upgrade's level; for an ad, the views allowed in a day.
  int levelNumber = 0;
  /// The id that a lineup counts its purchases under, and how many it allows.
  int eventShopId = -1;
  int purchaseLimit = -1;
  VORLAPET_FIELDS(shopId, itemType, rewardType, iconSprite, rarity, rewardId, isConsume, value, priceType,
                  price, isPack, sizeHeaderKey, sizeValueKey, levelNumber, eventShopId, purchaseLimit)

  /// The texts of an offer without a row.
  std::optional<std::string> overrideItemName{}, overrideEffectText{};
  /// Set on an event's copy of a row: what fills its texts. Empty stands for the name of the event's candy.
  std::optional<std::string> eventTextObject{};

  std::string nameKey() const { return fmt::format("shop_{}_name", shopId); }
  std::string descKey() const { return fmt::format("shop_{}_desc", shopId); }
  std::string bannerKey() const { return fmt::format("shop_{}_banner", shopId); }
  std::string itemName() const;
  std::string effectText() const;

  bool isPay() const { return priceType == PriceType::Money; }
  /// The real-money row behind it; null for every other item.
  const IAPShopItem* paidRow() const;
  /// Whether the player can pay. Never true of an ad, which is judged by its waiting time instead.
  bool isSufficient(const InPlayData& inPlay, const ItemData& item, PlayData& play) const;
  void SetOverridePrice(const EventShopItemLineup& lineup, PriceType basePriceType, int basePrice);
};

/// A price in coins or gems as event candies; any other price stays as it is.
int GetCandyPrice(int price, PriceType priceType);

VORLAPET_ENUM(ProductType, Consumable, NonConsumable, Subscription);
VORLAPET_ENUM(BannerColorType, LightBlue, Purple, Orange, Pink);

/// A row that is sold for real money.
struct IAPShopItem : ShopItem {
  /// Without one, the banner lays out the pack's contents.
  Sprite bannerSprite{};
  /// The store's product id.
  std::string purchaseItemId{};
  /// The part of a gem grant that is a bonus, and so counts as free gems.
  int addedValue = 0;
  ProductType productType{};
  int bannerNumber = -1;
  bool isPermanent = false, isValuable = false;
  int priority = 0, calculatedPriority = 0;
  std::string startTimeStr{}, endTimeStr{};
  /// A new name here lets those who have bought it buy it once more.
  std::string renewFlag{};
  BannerColorType headerColor{}, backColor{};
  Sprite eventIconSprite{};
  VORLAPET_FIELDS(shopId, itemType, rewardType, iconSprite, rarity, rewardId, isConsume, value, priceType,
                  price, isPack, sizeHeaderKey, sizeValueKey, levelNumber, eventShopId, purchaseLimit,
                  bannerSprite, purchaseItemId, addedValue, productType, bannerNumber, isPermanent,
                  isValuable, priority, calculatedPriority, startTimeStr, endTimeStr, renewFlag, headerColor,
                  backColor, eventIconSprite)

  bool isBanner() const { return bannerNumber != -1; }
  bool isEventPack() const { return itemType == ShopItemType::EventPack; }
  bool HasDateLimit() const;
  /// An event pack without dates is on sale for as long as the event is held.
  DateTime StartTime() const;
  DateTime EndTime() const;
  /// Below 0 when this one is listed first: the higher priority, then the sooner end.
  int CompareTo(const IAPShopItem& other) const;
};

/// A copy of a row, plain or paid, whose texts name the held event's candy.
template <std::derived_from<ShopItem> Row>
Row AsEventItem(Row row) {
  row.purchaseLimit = -1;
  row.eventTextObject = "";
  return row;
}

struct ShopItemTable : KeyedTable<ShopItem, &ShopItem::shopId> {
  using KeyedTable::Find;
  /// The row that sells that consumable item.
  const ShopItem* Find(ItemType item) const;
  const ShopItem* Find(ShopItemType upgrade, int level) const;
};

struct IAPShopItemTable : KeyedTable<IAPShopItem, &IAPShopItem::shopId> {
  std::vector<const Row*> GetBannerItems(int bannerNumber) const {
    return WhereEqual(&Row::bannerNumber, bannerNumber);
  }
  std::vector<const Row*> GetValuableItem() const { return Where(&Row::isValuable); }
};

/// One thing in a pack.
struct PackContent : RewardColumns {
  int shopId = 0;
  VORLAPET_FIELDS(shopId, rewardType, rewardId, value)
};

struct PackContentTable : Table<PackContent> {
  std::vector<QorvReward> GetRewards(int shopId) const;
};
