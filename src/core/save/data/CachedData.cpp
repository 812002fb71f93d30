/*
 * Decides which badges show, keeps the daily shop's slots and packs a news item into one number.
 * `dailyItemIds` and `isDailyItemBought` are parallel lists joined by slot, so whatever changes
 * the length of one must keep the other in step.
 */
#include "core/save/data/CachedData.h"

#include <algorithm>

#include "core/defines/DefineManager.h"
#include "core/save/data/FlagData.h"
#include "engine/base/Log.h"

namespace {
constexpr int NewsTypeFactor = 10'000'000;
}

bool BadgeData::CheckCharaBadge(const std::string& key, const FlagData& flags) const {
  return flags.IsCharaUnlock(key) && !_viewedCharaKeys.contains(key);
}

bool BadgeData::CheckDictionaryBadge(const FlagData& flags) const {
  return std::ranges::any_of(flags.unlockedCharaSet(),
                             [&](const std::string& key) { return CheckCharaBadge(key, flags); });
}

void CachedData::CheckValidation() {
  // The ids come first, as the last step measures against them. With 4 ids and 2 flags, two flags
  // are added as not bought, so SetDailyItemBought finds a flag for every slot.
  if (dailyItemIds.empty()) dailyItemIds.assign(DailySlotCount, NotChosen);
  if (isDailyItemBought.empty()) isDailyItemBought.assign(DailySlotCount, false);
  if (isDailyItemBought.size() < dailyItemIds.size()) isDailyItemBought.resize(dailyItemIds.size());
}

void CachedData::ClearDailyData() {
  numberOfSentLikes.clear();
  visitedUserIds.clear();
  numberOfAdsItemBought.clear();
}

void CachedData::SetDailyItem(const FlagData& flags) {
  // An icon can be offered only once UnlockedFriend is on, and only while it is not yet unlocked.
  const auto canOfferIcon = [&](int iconId) {
    return flags.IsFlagOn(FlagType::UnlockedFriend) && !flags.IsProfileIconUnlock(iconId);
  };
  dailyItemIds = Defines().dailyShopItemLineupTable.ChooseDailyItemNumbers(DailySlotCount, canOfferIcon);
  // Sized by the ids that were chosen, not by DailySlotCount, so the lists match whatever number
  // came back.
  isDailyItemBought.assign(dailyItemIds.size(), false);
}

bool CachedData::IsDailyCharaGiftItemsSet() const {
  return std::ranges::count(dailyItemIds, NotChosen) == 0;
}

bool CachedData::IsDailyGiftItemBoughtAt(int slot) const {
  return slot >= 0 && slot < std::ssize(isDailyItemBought) && isDailyItemBought[slot];
}

bool CachedData::SetDailyItemBought(int itemId) {
  // If two slots hold the same id, the first is marked. An id that is not on offer gives false and
  // changes nothing.
  const auto slot = std::ranges::find(dailyItemIds, itemId);
  if (slot == dailyItemIds.end()) return false;
  isDailyItemBought.at(slot - dailyItemIds.begin()) = true;
  return true;
}

void CachedData::SetRecentNews(RecentNewsType type, int body) {
  // A larger body would spill into the type: type 2 with body 10,000,000 would read back as type 3
  // with body 0. It is cut to 9,999,999, and a negative one becomes 0.
  const int clamped = std::clamp(body, 0, NewsTypeFactor - 1);
  if (clamped != body) Log::Error("不適切な RecentNews の body部です: {}", body);
  // Type 2 with body 345 gives 20,000,345; dividing by the factor returns 2, and the remainder is
  // 345. Type numbers up to 213 fit a 32-bit int with any body.
  recentNews = static_cast<int>(type) * NewsTypeFactor + clamped;
}

RecentNewsType CachedData::GetRecentNewsHeader(int packed) {
  return static_cast<RecentNewsType>(packed / NewsTypeFactor);
}

int CachedData::GetRecentNewsBody(int packed) {
  return packed % NewsTypeFactor;
}
