/*
 * Changes the player's balances and answers whether the skill can be used. Gems are split into
 * free and paid, with paid spending tallied until it is synchronized. Boosts and items sit in
 * fixed arrays reached through `SlotOf`, and things counted by id lose their entry in `Consume`
 * when they run out.
 */
#include "core/save/data/ItemData.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/defines/DefineManager.h"
#include "core/types/ServerClock.h"
#include "engine/base/Log.h"

// The header writes the array sizes as plain numbers; these checks stop the build if they drift
// from the limits that `SlotOf` tests against.
static_assert(std::tuple_size_v<decltype(ItemData::bufLeftSecs)> == DefineManager::LengthOfBuf);
static_assert(std::tuple_size_v<decltype(ItemData::numberOfItems)> == DefineManager::MaxIdOfItem + 1);

namespace {

constexpr int DailyPackIds[] = {200, 201, 202};

// Takes 64 bits so that a sum of two ints cannot overflow before it is clamped.
int ClampGems(std::int64_t gems) {
  return static_cast<int>(std::clamp<std::int64_t>(gems, 0, ItemData::MaxGem));
}

std::optional<int> SlotOf(ModeType mode) {
  const int slot = ToIndex(mode);
  if (slot >= 0 && slot < DefineManager::LengthOfBuf) return slot;
  Log::Error("Unknown boost mode: {}", static_cast<int>(mode));
  return std::nullopt;
}

std::optional<int> SlotOf(ItemType type) {
  const int slot = static_cast<int>(type);
  if (slot >= 0 && slot <= DefineManager::MaxIdOfItem) return slot;
  Log::Error("Unknown item type: {}", slot);
  return std::nullopt;
}

}  // namespace

void ItemData::Init() {
  *this = {};
  // Without a server time the reuse dates keep their default values.
  if (!ServerClock::hasFetched()) return;
  skillReuseDate = adsGemReuseDate = adsEventReuseDate = adsCoinReuseDate = adsOtherReuseDate =
      ServerClock::Now();
}

void ItemData::CheckValidation() {
  // Repairs negative counts only; the upper gem limit is not applied here.
  for (int* count : {&_gem, &_paygem, &_used, &sizeOfFortuneTicket}) *count = std::max(*count, 0);
}

void ItemData::SetGem(int value) {
  _gem = ClampGems(value);
}

void ItemData::AddGem(int amount) {
  _gem = ClampGems(std::int64_t{_gem} + amount);
}

void ItemData::AddPayGem(int amount) {
  _paygem = ClampGems(std::int64_t{_paygem} + amount);
}

void ItemData::ConsumeGem(int amount) {
  // Spending 50 with 30 paid and 100 free takes all 30 paid, adds 30 to `_used` and leaves 80
  // free. A shortfall is not reported, as the free gems just stop at 0, so compare with `gem()`
  // beforehand.
  const int paid = std::min(amount, _paygem);
  _paygem -= paid;
  _used += paid;
  _gem = std::max(_gem - (amount - paid), 0);
}

void ItemData::ReturnGem(int amount, int paid) {
  paid = std::clamp(paid, 0, amount);
  _paygem = ClampGems(std::int64_t{_paygem} + paid);
  // The spending may already have been synchronized and `_used` cleared, hence the floor at 0.
  _used = std::max(_used - paid, 0);
  _gem = ClampGems(std::int64_t{_gem} + (amount - paid));
}

int ItemData::GetLeftOfBufSecs(ModeType mode) const {
  const auto slot = SlotOf(mode);
  return slot ? bufLeftSecs[*slot] : 0;
}

void ItemData::AddBufSecs(ModeType mode, int seconds) {
  if (const auto slot = SlotOf(mode)) bufLeftSecs[*slot] += seconds;
  if (mode == ModeType::GoldUp) ++numberOfGoldStock;
}

void ItemData::AddBufPerchaseNum(ModeType mode) {
  if (const auto slot = SlotOf(mode)) ++bufPurchaseNum[*slot];
}

bool ItemData::canRecoverySkill() const {
  return cntOfSkill <= 0 && GetLeftOfBufSecs(ModeType::SpeedUp) <= 0;
}

bool ItemData::canUseSkill() const {
  // The fetched check comes first, so the clock is not read before it has a time.
  return ServerClock::hasFetched() && skillReuseDate <= ServerClock::Now() &&
         GetLeftOfBufSecs(ModeType::SpeedUp) <= 0;
}

int ItemData::GetSizeOfItem(ItemType type) const {
  const auto slot = SlotOf(type);
  return slot ? numberOfItems[*slot] : 0;
}

void ItemData::AddItem(ItemType type, int amount) {
  if (const auto slot = SlotOf(type)) numberOfItems[*slot] += amount;
}

std::vector<int> ItemData::GetOwnedCharaGiftList() const {
  std::vector<int> giftIds;
  // Counts are not looked at; used-up gifts are absent because `Consume` erases them.
  for (const auto& [giftId, count] : sizeOfCharaGift) giftIds.push_back(giftId);
  return giftIds;
}

DateTime ItemData::GetFortuneAdsDateTime(int fortuneSetId) const {
  return adsFortuneReuseDate.contains(fortuneSetId) ? adsFortuneReuseDate.Get(fortuneSetId)
                                                    : ServerClock::Now();
}

void ItemData::ResetDailyPack() {
  for (const int shopId : DailyPackIds) SellShopItem(shopId);
}

void ItemData::Reset30DaysPack(int shopId) {
  const auto* pack = Defines().iapShopItemTable.Find(shopId);
  if (!pack) {
    Log::Error("IAPShopItemTableに該当するIDが存在しません");
  } else if (pack->itemType != ShopItemType::Day30Pack) {
    Log::Error("指定したIDは30日間有効パックではありません");
  } else {
    SellShopItem(shopId);
  }
}

void ItemData::Consume(OrderedMap<int, int>& counts, int id, int amount) {
  // The `contains` test keeps `[]` from entering an unknown id. Taking 5 from 3 gives -2, which
  // erases the entry instead of storing a debt.
  if (counts.contains(id) && (counts[id] -= amount) <= 0) counts.erase(id);
}
