#pragma once

#include <vector>

#include "core/save/SaveManager.h"
#include "core/tables/FurnitureInfo.h"
#include "core/tables/ShopItem.h"

/// What things cost, what is on the shelves, and when.
namespace ShopRules {

/// The rows that are paid for by watching an ad.
inline constexpr int AdGemsId = 203, AdCoinsId = 204, AdItemId = 206;

/// The content check demands every row that the code names; throws std::out_of_range for another.
const ShopItem& RowOf(int shopId);

bool CanPay(const ShopItem& item, SaveManager& save);
/// The gems that stand in for the coins or candies that the player lacks, rounded up.
int TopUpGems(const ShopItem& item, SaveManager& save);
/// With `topUpGems` above 0, those gems and all the coins or candies held.
void Pay(const ShopItem& item, int topUpGems, SaveManager& save);
/// However the game dies, the next start has both the goods and the price, or neither.
void SavePurchase(SaveManager& save);

/// The next level of an upgrade; at the cap, the last.
const ShopItem& NextUpgrade(ShopItemType type, const ShopData& levels);
/// How much more a coin pack gives than its gems are worth, in whole percent.
int BonusPercent(const ShopItem& coinPack);
/// The pieces of those kinds that the shop lists: the unlocked ones first, each group by id.
std::vector<const FurnitureInfo*> ListFurniture(FurnitureType filter, const FlagData& flags);

/// Until the ad may be watched again; 0 or less when it may.
TimeSpan AdCoolTime(const ShopItem& ad, ItemData& item);
bool IsAdSoldOut(const ShopItem& ad, const CachedData& cached);
bool IsAdAvailable(int shopId, SaveManager& save);
/// From half the row's value to one and a half times it.
int DrawAdAmount(const ShopItem& ad);
/// Starts the cool time and counts today's view.
void OnAdWatched(const ShopItem& ad, SaveManager& save);
/// An ad watched under a clock that was years ahead must not rest for years.
void CapAdCoolTimes(ItemData& item);

}  // namespace ShopRules
