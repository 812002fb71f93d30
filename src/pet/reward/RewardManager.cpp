/*
 * Books rewards into the save data and reads back how much of each the player holds. Shop items
 * and packs enter through AddItemReward, which filters out consumables on request and splits paid
 * gems from free ones, and then reach AddReward, where the type decides which part of the save
 * data changes. GetSizeOf is the counterpart that the popups use for their totals. Both work on
 * the shared save object and do not write it to disk.
 */
#include "pet/reward/RewardManager.h"

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "store/ads/AdManager.h"
#include "store/services/QorvGameServices.h"

namespace {

/// As the id of `AdsRemoved`, brings the ads back.
constexpr int RevokeId = -99;

// An id of -1 stands for the event that is held now; other ids are kept.
int EventOrHeld(int eventId) {
  return eventId == -1 ? HeldEvent::id() : eventId;
}

// Here -1 stands for the gift of the held event. With no event held, or no info for it, the -1 is
// passed on unchanged.
int GiftOrEventGift(int giftId) {
  const QorvEventInfo* event = giftId == -1 && HeldEvent::isHeld() ? HeldEvent::info() : nullptr;
  return event ? event->eventGiftId : giftId;
}

/// Coins have no cap, but must not wrap round into a debt.
void AddCoins(int amount) {
  int& coin = Mgr::Save().inplay().coin;
  // The sum is made in 64 bits and then capped: 2147483000 coins plus 1000 stay at 2147483647.
  coin = static_cast<int>(std::min<int64_t>(int64_t{coin} + amount, std::numeric_limits<int>::max()));
}

// The amount of a boost is in minutes and is stored as seconds, so 30 becomes 1800. GetSizeOf
// answers in seconds for the same type, so the two numbers cannot be compared directly.
void AddBoost(ModeType mode, int minutes) {
  Mgr::Save().item().AddBufSecs(mode, minutes * 60);
  Mgr::Save().item().AddBufPerchaseNum(mode);
}

// Each piece raises the passive value by its own effect, also when the player already has one like
// it. The row is looked up first, so an unknown id changes nothing but the log.
void AddFurniture(int id) {
  const FurnitureInfo* row = Defines().furniture.GetInfo(id);
  if (!row) return Log::Error("cannot grant the unknown furniture {}", id);
  Mgr::Save().play().passive.AddQorvGuagePerTap(row->effectValue);
  RewardManager::AddFurnitureItemWithoutEffect(id);
}

void UnlockVorla(int id) {
  // The achievement is checked only when the flag call returns true.
  if (Mgr::Save().flag().UnlockVorla(id)) Mgr::GameServices().CheckVorlaAchievement();
}

void SetAdsRemoved(bool isRemoved) {
  Mgr::Save().item().isAdsRemoved = isRemoved;
  // The banner may not exist, and it is destroyed at once so that it does not stay on screen after
  // the flag is set. Revoking only clears the flag; no banner is created here.
  if (isRemoved && Mgr::Ad().banner) Mgr::Ad().banner->DestroyAd();
}

}  // namespace

// The meaning of id and amount depends on the type. Unlocks and furniture ignore the amount, so
// one call gives one piece, and coins and gems ignore the id.
void RewardManager::AddReward(RewardType type, int id, int amount) {
  SaveManager& save = Mgr::Save();
  switch (type) {
    case RewardType::None:
      return;
    case RewardType::Coin:
      return AddCoins(amount);
    case RewardType::Gem:
      return save.item().AddGem(amount);
    case RewardType::Buf:
      return AddBoost(ToModeType(id), amount);
    case RewardType::Item:
      return save.item().AddItem(ToItemType(id), amount);
    case RewardType::Passive:
      return save.play().passive.Add(id, amount);
    case RewardType::Vorla:
    case RewardType::HookVorla:
      return UnlockVorla(id);
    case RewardType::FurnitureUnlock:
      return void(save.flag().UnlockFurniture(id));
    case RewardType::FurnitureUnlockAndGet:
      // Unlocks first, then falls through to grant the piece with its effect.
      save.flag().UnlockFurniture(id);
      [[fallthrough]];
    case RewardType::Furniture:
      return AddFurniture(id);
    case RewardType::FurnitureWithoutBuf:
      return AddFurnitureItemWithoutEffect(id);
    case RewardType::CharaGift:
      return save.item().AddCharaGift(GiftOrEventGift(id), amount);
    case RewardType::Candy:
      return save.play().mission.AddSizeOfCandies(EventOrHeld(id), amount);
    case RewardType::EventTicket:
      return save.item().AddEventTicket(EventOrHeld(id), amount);
    case RewardType::DiceCard:
      return save.item().AddDiceCard(EventOrHeld(id), amount);
    case RewardType::ProfileIcon:
      return void(save.flag().UnlockProfileIcon(id));
    case RewardType::AdsRemoved:
      return SetAdsRemoved(id != RevokeId);
    case RewardType::FortuneTicket:
      return void(save.item().sizeOfFortuneTicket += amount);
    case RewardType::Pack:
      return save.item().BuyShopItem(id);
  }
}

// A single item is one reward line. A pack grants its content lines one by one, under the pack's
// own payment flag and added value, and is then recorded as bought itself.
void RewardManager::AddItemReward(const ShopItem& item, bool withoutConsumable) {
  const int addedValue = item.paidRow() ? item.paidRow()->addedValue : 0;
  const auto grant = [&](const RewardColumns& line) {
    AddItemReward(line.rewardType, line.rewardId, line.value, addedValue, item.isPay(), withoutConsumable);
  };
  if (!item.isPack) return grant(item);
  for (const PackContent* line : Defines().packContentTable.WhereEqual(&PackContent::shopId, item.shopId))
    grant(*line);
  Mgr::Save().item().BuyShopItem(item.shopId);
}

void RewardManager::AddItemReward(RewardType type, int id, int amount, int addedValue, bool isPay,
                                  bool withoutConsumable) {
  const RewardInfo* row = Defines().rewardTable.FindAny(type, id);
  // A reward without a table row is not known to be consumable, so it is granted even on a
  // restore.
  if (withoutConsumable && row && row->isComsumable) return;
  // Paid gems are booked in two parts: of 1200 gems with an added value of 200, 1000 go to
  // AddPayGem and 200 to AddReward. Everything else is granted whole.
  const bool isPaidGems = type == RewardType::Gem && isPay;
  if (isPaidGems) Mgr::Save().item().AddPayGem(amount - addedValue);
  AddReward(type, id, isPaidGems ? addedValue : amount);
}

void RewardManager::AddFurnitureItemWithoutEffect(int furnitureId) {
  Mgr::Save().item().AddFurniture(furnitureId);
}

// Flags turn into 1 or 0 on return. Types that are not listed, such as FurnitureUnlockAndGet and
// Pack, give -1, which must not be taken for an amount.
int RewardManager::GetSizeOf(RewardType type, int id) {
  SaveManager& save = Mgr::Save();
  switch (type) {
    case RewardType::Coin:
      return save.inplay().coin;
    case RewardType::Gem:
      return save.item().gem();
    case RewardType::Buf:
      return save.item().GetLeftOfBufSecs(ToModeType(id));
    case RewardType::Item:
      return save.item().GetSizeOfItem(ToItemType(id));
    case RewardType::Passive:
      return save.play().passive.Get(id);
    case RewardType::Furniture:
    case RewardType::FurnitureWithoutBuf:
      return save.item().GetSizeOfFurniture(id);
    case RewardType::Vorla:
    case RewardType::HookVorla:
      return save.flag().IsVorlaUnlock(id);
    case RewardType::FurnitureUnlock:
      return save.flag().IsFurnitureUnlock(id);
    case RewardType::CharaGift:
      return save.item().GetSizeOfCharaGift(id);
    case RewardType::Candy:
      return save.play().mission.GetSizeOfCandies(HeldEvent::id());
    case RewardType::EventTicket:
      return save.item().GetSizeOfEventTicket(id);
    case RewardType::ProfileIcon:
      return save.flag().IsProfileIconUnlock(id);
    case RewardType::AdsRemoved:
      return save.item().isAdsRemoved;
    case RewardType::FortuneTicket:
      return save.item().sizeOfFortuneTicket;
    case RewardType::DiceCard:
      return save.item().GetSizeOfDiceCard(id);
    default:
      return -1;
  }
}
