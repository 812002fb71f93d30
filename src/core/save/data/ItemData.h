#pragma once

#include <array>
#include <vector>

#include "core/save/data/SavableData.h"
#include "core/types/ItemType.h"
#include "core/types/ModeType.h"
#include "core/types/OrderedMap.h"
#include "core/types/OrderedSet.h"
#include "core/types/ParamType.h"
#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

/// "item.dat": what the player owns, and when the skill and each kind of ad may be used again.
/// An item type or boost mode that has no place here is logged and refused, and reads as 0.
class ItemData final : public SavableData {
public:
  static constexpr int MaxGem = 999999;

  std::vector<ParamType> vorlaStocks;  ///< Offers waiting, the next one last.
  OrderedMap<int, int> sizeOfFurniture;
  std::array<int, 4> bufLeftSecs{};  ///< By the boost mode's index.
  std::array<int, 4> bufPurchaseNum{};
  std::array<int, 100> numberOfItems{};  ///< By `ItemType`.
  DateTime skillReuseDate;
  int cntOfSkill = 0;
  OrderedSet<int> shopBoughtItemIds;
  DateTime adsGemReuseDate;
  OrderedMap<int, int> sizeOfCharaGift;
  DateTime adsEventReuseDate;
  OrderedMap<int, int> sizeOfEventTicket;  ///< By event id.
  bool isAdsRemoved = false;
  DateTime adsCoinReuseDate;
  DateTime adsOtherReuseDate;
  OrderedMap<int, DateTime> adsFortuneReuseDate;  ///< By fortune set id.
  int sizeOfFortuneTicket = 0;
  int numberOfGoldStock = 0;            ///< Gold hearts still owed, one for each gold boost.
  OrderedMap<int, int> sizeOfDiceCard;  ///< By event id.
  VORLAPET_FIELDS(_gem, _paygem, _used, vorlaStocks, sizeOfFurniture, bufLeftSecs, bufPurchaseNum,
                  numberOfItems, skillReuseDate, cntOfSkill, shopBoughtItemIds, adsGemReuseDate,
                  sizeOfCharaGift, adsEventReuseDate, sizeOfEventTicket, isAdsRemoved, adsCoinReuseDate,
                  adsOtherReuseDate, adsFortuneReuseDate, sizeOfFortuneTicket, numberOfGoldStock,
                  sizeOfDiceCard)

  void Init() override;
  void CheckValidation() override;

  /// Free and paid gems together.
  int gem() const { return _gem + _paygem; }
  int paygem() const { return _paygem; }
  /// Paid gems spent that the back end has not counted yet.
  int usedPayGem() const { return _used; }
  /// Sets the free gems.
  void SetGem(int value);
  void AddGem(int amount);
  void AddPayGem(int amount);
  /// Paid gems go first.
  void ConsumeGem(int amount);
  /// Hands back gems that were spent on what could not be given: `paid` of them to the paid gems.
  void ReturnGem(int amount, int paid);
  void OnUsedPayGemSynchronized() { _used = 0; }

  int GetLeftOfBufSecs(ModeType mode) const;
  void AddBufSecs(ModeType mode, int seconds);
  void AddBufPerchaseNum(ModeType mode);
  bool canRecoverySkill() const;
  bool canUseSkill() const;

  int GetSizeOfItem(ItemType type) const;
  void AddItem(ItemType type, int amount);
  void UseItem(ItemType type) { AddItem(type, -1); }
  int vorlaStock() const { return static_cast<int>(vorlaStocks.size()); }

  /// Asking enters an unknown piece with 0.
  int GetSizeOfFurniture(int furnitureId) { return sizeOfFurniture[furnitureId]; }
  void AddFurniture(int furnitureId) { ++sizeOfFurniture[furnitureId]; }

  int GetSizeOfCharaGift(int giftId) const { return sizeOfCharaGift.Get(giftId); }
  std::vector<int> GetOwnedCharaGiftList() const;
  void AddCharaGift(int giftId, int amount) { sizeOfCharaGift[giftId] += amount; }
  void ConsumeCharaGift(int giftId) { Consume(sizeOfCharaGift, giftId, 1); }

  int GetSizeOfEventTicket(int eventId) const { return sizeOfEventTicket.Get(eventId); }
  void AddEventTicket(int eventId, int amount) { sizeOfEventTicket[eventId] += amount; }
  void ComsumeEventTicket(int eventId, int amount) { Consume(sizeOfEventTicket, eventId, amount); }
  void RemoveEventTicket(int eventId) { sizeOfEventTicket.erase(eventId); }

  int GetSizeOfDiceCard(int eventId) const { return sizeOfDiceCard.Get(eventId); }
  void AddDiceCard(int eventId, int amount) { sizeOfDiceCard[eventId] += amount; }
  void ComsumeDiceCard(int eventId, int amount) { Consume(sizeOfDiceCard, eventId, amount); }
  void RemoveDiceCard(int eventId) { sizeOfDiceCard.erase(eventId); }

  /// When the set's ad draw is open again; now, if it was never used.
  DateTime GetFortuneAdsDateTime(int fortuneSetId) const;
  void AddFortuneAdsDateTime(int fortuneSetId, DateTime time) { adsFortuneReuseDate[fortuneSetId] = time; }

  void BuyShopItem(int shopId) { shopBoughtItemIds.insert(shopId); }
  void SellShopItem(int shopId) { shopBoughtItemIds.erase(shopId); }
  bool IsShopItemBought(int shopId) const { return shopBoughtItemIds.contains(shopId); }
  int GetBoughtItemSize() const { return static_cast<int>(shopBoughtItemIds.size()); }
  /// Both put packs on sale again.
  void ResetDailyPack();
  void Reset30DaysPack(int shopId);

private:
  /// Whatever is used up loses its entry.
  static void Consume(OrderedMap<int, int>& counts, int id, int amount);

  int _gem = 0;
  int _paygem = 0;
  int _used = 0;
};
