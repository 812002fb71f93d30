/*
 * Holds the shop's arithmetic and its rules for prices, upgrades, furniture order and ads, apart
 * from any interface. The functions keep no state: they read the define tables and read or change
 * the save that the caller passes in. For a purchase the player cannot fully afford, TopUpGems
 * gives the gems to add and Pay takes that number along with the rest. For ads, IsAdAvailable
 * checks the limit and the cool time that OnAdWatched records.
 */
#include "store/shop/ShopRules.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/save/SaveJournal.h"
#include "core/types/ServerClock.h"
#include "engine/base/Random.h"

namespace ShopRules {
namespace {

const ShopItem& Require(const ShopItem* row) {
  if (!row) throw std::out_of_range("the shop table lacks a row");
  return *row;
}

int Candies(SaveManager& save) {
  return save.play().mission.GetSizeOfCandies(HeldEvent::id());
}

/// Null for a reward that has no cool time.
DateTime* ReuseDate(const ShopItem& ad, ItemData& item) {
  // There is one date for each reward type, so ad rows with the same reward share a cool time. The
  // pointer leads into the save data, and callers write through it.
  switch (ad.rewardType) {
    case RewardType::Coin:
      return &item.adsCoinReuseDate;
    case RewardType::Gem:
      return &item.adsGemReuseDate;
    case RewardType::Item:
      return &item.adsOtherReuseDate;
    case RewardType::Candy:
      return &item.adsEventReuseDate;
    default:
      return nullptr;
  }
}

}  // namespace

const ShopItem& RowOf(int shopId) {
  return Require(Defines().shopItemTable.Find(shopId));
}

bool CanPay(const ShopItem& item, SaveManager& save) {
  return item.isSufficient(save.inplay(), save.item(), save.play());
}

// Any price type but Coin is counted in candies here. If the ratio were 100, a price of 1000
// against 350 coins would leave 650 short, which is 6.5 and becomes 7 gems. With enough held, the
// result is 0 or less.
int TopUpGems(const ShopItem& item, SaveManager& save) {
  const bool isCoin = item.priceType == PriceType::Coin;
  const int shortfall = item.price - (isCoin ? save.inplay().coin : Candies(save));
  const float ratio = isCoin ? DefineManager::CoinValueRatio : DefineManager::CandyValueRatio;
  return static_cast<int>(std::ceil(static_cast<float>(shortfall) / ratio));
}

// For a gem price topUpGems is ignored. For a price of 1000 with 350 coins and 7 top-up gems, it
// takes the 7 gems and all 350 coins; the std::min keeps the balance from falling below 0.
void Pay(const ShopItem& item, int topUpGems, SaveManager& save) {
  save.item().ConsumeGem(item.priceType == PriceType::Gem ? item.price : topUpGems);
  if (item.priceType == PriceType::Coin) save.inplay().coin -= std::min(item.price, save.inplay().coin);
  if (item.priceType == PriceType::Candy)
    save.play().mission.ConsumeCandies(HeldEvent::id(), std::min(item.price, Candies(save)));
}

void SavePurchase(SaveManager& save) {
  using enum SaveFile;
  SaveJournal::SaveTogether(save, {Play, Flag, Item, InPlay, Cached});
}

const ShopItem& NextUpgrade(ShopItemType type, const ShopData& levels) {
  // Rows are found by the level already reached, counted from 0. With a cap of 5, level 2 finds
  // row 2, and level 5 is held to row 4, the last one.
  return Require(
      Defines().shopItemTable.Find(type, std::min(levels.LevelOf(type), ShopData::CapOf(type) - 1)));
}

int BonusPercent(const ShopItem& coinPack) {
  // Computed in 64 bits so that a large price does not overflow. If the ratio were 100, a price of
  // 10 would be worth 1000, and a value of 1200 would give 20 percent. A pack with no price gives
  // 0 instead of a division by zero.
  const auto worth = static_cast<int64_t>(std::nearbyint(DefineManager::CoinValueRatio)) * coinPack.price;
  return worth == 0 ? 0 : static_cast<int>((coinPack.value - worth) * 100 / worth);
}

namespace {

/// Locked pieces that the shop shows, since the game has a way to win them.
bool IsListedLocked(UnlockType type) {
  return type == UnlockType::QorvRank || type == UnlockType::Mission || type == UnlockType::GoShopping;
}

}  // namespace

std::vector<const FurnitureInfo*> ListFurniture(FurnitureType filter, const FlagData& flags) {
  auto pieces = Defines().furniture.infoTable.Where([&](const FurnitureInfo& piece) {
    // TODO(fortunes): list the locked prizes of fortunes and stamp cards too, once they can be won.
    const bool isWithinReach = !piece.isHidden && IsListedLocked(piece.unlockType);
    // An unlocked piece is listed even if it is hidden or its unlock type is not one of those
    // shown while locked.
    return HasAny(piece.type, filter) && (isWithinReach || flags.IsFurnitureUnlock(piece.id));
  });
  // What a rank opens leads the locked ones, soonest first; the prizes follow.
  std::ranges::sort(pieces, {}, [&](const FurnitureInfo* piece) {
    const bool isLocked = !flags.IsFurnitureUnlock(piece->id);
    const bool isPrize = isLocked && piece->unlockType != UnlockType::QorvRank;
    // False sorts before true, so the tuple puts unlocked pieces first, then rank pieces, then
    // prizes. The unlock value is set to 0 for unlocked pieces, which leaves them in order of id;
    // a locked piece for rank 3 comes before one for rank 5.
    return std::tuple(isLocked, isPrize, isLocked ? piece->unlockValue : 0, piece->id);
  });
  return pieces;
}

TimeSpan AdCoolTime(const ShopItem& ad, ItemData& item) {
  const DateTime* reuse = ReuseDate(ad, item);
  // Negative once the date has passed. A reward without a date gives zero, which IsAdAvailable
  // takes as ready.
  return reuse ? *reuse - ServerClock::Now() : TimeSpan{};
}

bool IsAdSoldOut(const ShopItem& ad, const CachedData& cached) {
  // A levelNumber of -1 means no limit on views.
  return ad.levelNumber != -1 && cached.GetNumberOfBoughtAdsItem(ad.shopId) >= ad.levelNumber;
}

bool IsAdAvailable(int shopId, SaveManager& save) {
  const ShopItem& ad = RowOf(shopId);
  return !IsAdSoldOut(ad, save.cached()) && AdCoolTime(ad, save.item()).totalSeconds() <= 0;
}

int DrawAdAmount(const ShopItem& ad) {
  // An item reward is not drawn at random: a ticket row gives its exact value, and any other item
  // gives 0.
  if (ad.rewardType == RewardType::Item)
    return ToItemType(ad.rewardId) == ItemType::RelotteryTicket ? ad.value : 0;
  const auto share = [&](float factor) {
    return static_cast<int>(std::floor(static_cast<float>(ad.value) * factor));
  };
  // Both ends are rounded down, and the 1 is added so that the top amount can be drawn. A value of
  // 5 gives from 2 to 7.
  return Random::Range(share(0.5f), share(1.5f) + 1);
}

void OnAdWatched(const ShopItem& ad, SaveManager& save) {
  // In an ad row the price is the cool time in minutes, not a cost.
  if (DateTime* reuse = ReuseDate(ad, save.item())) *reuse = ServerClock::Now().AddMinutes(ad.price);
  if (ad.levelNumber != -1) save.cached().OnGetAdsItem(ad.shopId);
}

void CapAdCoolTimes(ItemData& item) {
  // Without a fetched server time there is nothing reliable to measure the saved dates against, so
  // they stay as they are.
  if (!ServerClock::hasFetched()) return;
  for (const ShopItem* ad : Defines().shopItemTable.WhereEqual(&ShopItem::priceType, PriceType::Ads)) {
    // Only ever moves a date closer. With a price of 30 at 12:00, a date next year becomes 12:30,
    // while 12:10 stays.
    if (DateTime* reuse = ReuseDate(*ad, item))
      *reuse = std::min(*reuse, ServerClock::Now().AddMinutes(ad->price));
  }
}

}  // namespace ShopRules
