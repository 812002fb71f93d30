/*
 * Works out what a shop item shows, what it costs and when it is on sale. Texts, candy balances
 * and the dates of event packs ask HeldEvent at the moment of the call, so the same item can
 * answer differently once an event begins or ends. Prices from an event lineup go through
 * SetOverridePrice, which hands conversions to GetCandyPrice.
 */
#include "core/tables/ShopItem.h"

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/save/data/InPlayData.h"
#include "core/save/data/ItemData.h"
#include "core/save/data/PlayData.h"

namespace {

// An empty object becomes the candy's name only while an event is held; otherwise the empty string
// itself is put into the text.
std::string RowText(const std::string& key, const std::optional<std::string>& eventObject) {
  if (!eventObject) return Localize(key);
  const QorvEventInfo* event = HeldEvent::isHeld() ? HeldEvent::info() : nullptr;
  return Localize(key, eventObject->empty() && event ? Localize(event->candiesKey()) : *eventObject);
}

const EventHoldInfo* SchedulingEvent(const IAPShopItem& item) {
  return item.isEventPack() && HeldEvent::isHeld() ? HeldEvent::holdInfo() : nullptr;
}

}  // namespace

std::string ShopItem::itemName() const {
  return overrideItemName ? *overrideItemName : RowText(nameKey(), eventTextObject);
}

std::string ShopItem::effectText() const {
  return overrideEffectText ? *overrideEffectText : RowText(descKey(), eventTextObject);
}

const IAPShopItem* ShopItem::paidRow() const {
  return isPay() ? Defines().iapShopItemTable.Find(shopId) : nullptr;
}

bool ShopItem::isSufficient(const InPlayData& inPlay, const ItemData& item, PlayData& play) const {
  switch (priceType) {
    case PriceType::Coin:
      return inPlay.coin >= price;
    case PriceType::Gem:
      return item.gem() >= price;
    case PriceType::Candy:
      return play.mission.GetSizeOfCandies(HeldEvent::id()) >= price;
    // No balance is checked for real money or free items, so both pass; every remaining price type
    // fails.
    default:
      return priceType == PriceType::Money || priceType == PriceType::Free;
  }
}

// An override type wins over the candy conversion and brings its own price along. An override
// price without a type has no effect.
void ShopItem::SetOverridePrice(const EventShopItemLineup& lineup, PriceType basePriceType, int basePrice) {
  if (lineup.overridePriceType != PriceType::None) {
    priceType = lineup.overridePriceType;
    price = lineup.overridePrice;
  } else if (lineup.convertToCandyPrice) {
    priceType = PriceType::Candy;
    price = GetCandyPrice(basePrice, basePriceType);
  } else {
    priceType = basePriceType;
    price = basePrice;
  }
}

int GetCandyPrice(int price, PriceType priceType) {
  if (priceType != PriceType::Coin && priceType != PriceType::Gem) return price;
  float candies = DefineManager::CandyValueRatio * static_cast<float>(price);
  if (priceType == PriceType::Coin) candies /= DefineManager::CoinValueRatio;
  // Halves round to the even neighbour in the default rounding mode: 2.5 candies cost 2, and 3.5
  // cost 4.
  return static_cast<int>(std::nearbyint(candies));
}

bool IAPShopItem::HasDateLimit() const {
  return !IsBlank(startTimeStr) || (isEventPack() && HeldEvent::isHeld());
}

// Start and end fall back separately, so an event pack with only its start written still takes its
// end from the event.
DateTime IAPShopItem::StartTime() const {
  const EventHoldInfo* event = SchedulingEvent(*this);
  return event && IsBlank(startTimeStr) ? event->StartDate() : ParsePeriodStart(startTimeStr);
}

DateTime IAPShopItem::EndTime() const {
  const EventHoldInfo* event = SchedulingEvent(*this);
  return event && IsBlank(endTimeStr) ? event->EndDate() : ParsePeriodEnd(endTimeStr);
}

int IAPShopItem::CompareTo(const IAPShopItem& other) const {
  // The priorities are swapped between the sides but the end times are not, which sorts one
  // descending and the other ascending. With priority 5 here against 3 there, 3 is compared with
  // 5, giving -1, and this item comes first.
  const auto order =
      std::pair(other.calculatedPriority, EndTime()) <=> std::pair(calculatedPriority, other.EndTime());
  return order < 0 ? -1 : order > 0;
}

// Each item is sold under the shop kind of the same name.
const ShopItem* ShopItemTable::Find(ItemType item) const {
  const auto kind = ParseEnum<ShopItemType>(EnumName(item));
  return FindIf([&](const ShopItem& row) { return row.itemType == kind; });
}

const ShopItem* ShopItemTable::Find(ShopItemType upgrade, int level) const {
  return FindIf([&](const ShopItem& row) { return row.itemType == upgrade && row.levelNumber == level; });
}

std::vector<QorvReward> PackContentTable::GetRewards(int shopId) const {
  std::vector<QorvReward> rewards;
  for (const Row* row : WhereEqual(&Row::shopId, shopId)) rewards.push_back(row->ToReward());
  return rewards;
}
