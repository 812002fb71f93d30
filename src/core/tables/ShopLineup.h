#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/tables/Fortune.h"
#include "core/tables/ShopItem.h"

struct FurnitureInfo;

/// The piece at its own price.
ShopItem MakeFurnitureOffer(ShopItemType kind, const FurnitureInfo& piece);

/// A gift or a profile icon that the shop may offer for a day. An override of -1 keeps the thing's own price.
struct DailyShopItemLineup {
  /// The shop's cake counts its purchases under this number, so no row may have it.
  static constexpr int CakeNumber = 50;

  int number = 0;
  RewardType rewardType{};
  int rewardId = 0;
  PriceType overridePriceType = PriceType::None;
  int overridePrice = -1;
  float weight = 0;
  VORLAPET_FIELDS(number, rewardType, rewardId, overridePriceType, overridePrice, weight)
};

struct DailyShopItemLineupTable : KeyedTable<DailyShopItemLineup, &DailyShopItemLineup::number> {
  /// An unknown number gives the first row, so this is null only for an empty table.
  const Row* Find(int number) const;
  /// So many different numbers by weight, ascending; all there are when there are fewer.
  std::vector<int> ChooseDailyItemNumbers(int size,
                                          const std::function<bool(int iconId)>& canOfferIcon) const;
  std::vector<ShopItem> GetDailyItems(std::span<const int> numbers) const;

  /// None when the row names something that its table lacks.
  static std::optional<ShopItem> CreateGiftItem(const Row& row);
  static std::optional<ShopItem> CreateIconItem(const Row& row);
};

/// One offer of an event's shop: a gift, a piece of furniture, or else the shop row `shopId`.
struct EventShopItemLineup {
  int number = 0;
  int eventId = 0;
  int eventShopId = 0;
  int shopId = -1;
  RewardType rewardType{};
  int rewardId = 0;
  int purchaseLimit = -1;
  PriceType overridePriceType = PriceType::None;
  int overridePrice = -1;
  bool convertToCandyPrice = false;
  VORLAPET_FIELDS(number, eventId, eventShopId, shopId, rewardType, rewardId, purchaseLimit,
                  overridePriceType, overridePrice, convertToCandyPrice)
};

/// The three shelves of an event's shop.
struct EventShopItems {
  std::vector<ShopItem> eventItems, furItems, giftItems;
};

struct EventShopItemLineupTable : KeyedTable<EventShopItemLineup, &EventShopItemLineup::number> {
  std::vector<const Row*> GetEventLineups(int eventId) const { return WhereEqual(&Row::eventId, eventId); }
  /// Tickets are named after the event's fortune set, when one is on offer.
  EventShopItems SetEventShopItems(int eventId, const FortuneInfo* eventFortune = nullptr) const;

  /// None when the row names something that its table lacks.
  static std::optional<ShopItem> CreateFurItem(const Row& row);
  static std::optional<ShopItem> CreateCharaGiftItem(const Row& row);
  static std::optional<ShopItem> CreateEventItem(const Row& row, const FortuneInfo* eventFortune);
};
