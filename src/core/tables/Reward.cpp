/*
 * Turns a reward's type, id and amount into a name and a picture, and checks whether what it names
 * exists. The constructors choose the display row and settle the id; rewardName, iconSprite and
 * IsValid then branch on the type, asking about groups of types such as furniture before single
 * ones. What an event reward shows can depend on the event held at the time of the call.
 */
#include "core/tables/Reward.h"

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "engine/base/Log.h"

namespace {

// A given id wins. For -1, an event-bound type takes the held event's id and a character gift
// takes that event's gift; other types stay at -1, as does a gift when no event is held or the
// event has none.
int ResolveId(RewardType type, int id) {
  if (id != -1) return id;
  if (IsEventBound(type)) return HeldEvent::id();
  const QorvEventInfo* event = HeldEvent::isHeld() ? HeldEvent::info() : nullptr;
  return type == RewardType::CharaGift && event ? event->eventGiftId : -1;
}

// The id can still be -1 here, since the constructor without an id does not resolve it; the event
// is then the one held at the time of the call.
const QorvEventInfo* FindEvent(int id) {
  return Defines().eventTable.Find(id == -1 ? HeldEvent::id() : id);
}

std::string EventRewardName(RewardType type, int id) {
  const QorvEventInfo* event = FindEvent(id);
  if (!event) return "";
  if (type == RewardType::Candy) return LocalizeOr(event->candyKey());
  return LocalizeOr(type == RewardType::EventTicket ? event->ticketKey() : event->diceCardKey());
}

Sprite EventRewardSprite(RewardType type, int id) {
  const QorvEventInfo* event = FindEvent(id);
  if (!event) return {};
  if (type == RewardType::Candy) return event->candySprite;
  return type == RewardType::EventTicket ? event->ticketSprite : event->diceCardSprite;
}

// A gift from the server may name a row that this version lacks.
template <class Row>
std::string NameOf(const Row* row, auto name) {
  return row ? std::invoke(name, *row) : "NO TEXT";
}

}  // namespace

const RewardInfo* RewardTable::Find(RewardType type, int id) const {
  return FindIf([&](const RewardInfo& row) { return row.rewardType == type && row.rewardId == id; });
}

const RewardInfo* RewardTable::FindAny(RewardType type, int id) const {
  if (const RewardInfo* exact = Find(type, id)) return exact;
  return FindIf([&](const RewardInfo& row) { return row.rewardType == type; });
}

QorvReward::QorvReward(const RewardInfo& row, int amount)
    : info(&row), rewardId(row.rewardId), value(amount), _type(row.rewardType) {}

QorvReward::QorvReward(RewardType type, int amount)
    : info(Defines().rewardTable.FindAny(type, -1)), value(amount), _type(type) {}

// For a type that carries its own id, the display row is looked up with -1, the row for the whole
// type. If no id can be settled for such a type, that is logged but the reward is still built.
QorvReward::QorvReward(RewardType type, int id, int amount)
    : info(Defines().rewardTable.FindAny(type, CarriesOwnId(type) ? -1 : id)),
      rewardId(ResolveId(type, id)),
      value(amount),
      _type(type) {
  if (CarriesOwnId(type) && rewardId == -1) Log::Error("{}に対する不適切な rewardId: {}", type, rewardId);
}

std::string QorvReward::rewardName() const {
  const DefineManager& defines = Defines();
  if (IsFurniture(_type)) return NameOf(defines.furniture.GetInfo(rewardId), &FurnitureInfo::displayName);
  if (IsVorla(_type)) return NameOf(defines.FindVorla(rewardId), &Vorla::word);
  if (IsEventBound(_type)) return EventRewardName(_type, rewardId);
  const auto byNameKey = [](const auto& row) { return LocalizeOr(row.nameKey, "NO TEXT"); };
  switch (_type) {
    case RewardType::Coin:
      return Localize("coin");
    case RewardType::Gem:
      return Localize("gem");
    case RewardType::AdsRemoved:
      return Localize("reward_removeads");
    case RewardType::Buf:
      return NameOf(defines.FindBufMode(ToModeType(rewardId)), byNameKey);
    case RewardType::Item:
      return NameOf(defines.FindItem(ToItemType(rewardId)), &Item::nameText);
    case RewardType::CharaGift:
      return NameOf(defines.charaGift.GetInfo(rewardId), &CharaGift::displayName);
    case RewardType::ProfileIcon:
      return NameOf(defines.profileIconTable.Find(rewardId), &ProfileIconInfo::displayName);
    default:
      // The display row can be null, which NameOf turns into "NO TEXT".
      return NameOf(info, byNameKey);
  }
}

Sprite QorvReward::iconSprite() const {
  if (IsVorla(_type)) return Defines().res.GetRewardTypeIcon(_type, rewardId);
  if (IsEventBound(_type)) {
    // An unknown event or an empty sprite falls through to the general lookup below.
    if (Sprite sprite = EventRewardSprite(_type, rewardId)) return sprite;
  }
  return Defines().GetSprite(_type, rewardId);
}

bool QorvReward::IsValid(const DefineManager& defines) const {
  if (IsFurniture(_type)) return defines.furniture.GetInfo(rewardId) != nullptr;
  if (IsVorla(_type)) return defines.FindVorla(rewardId) != nullptr;
  switch (_type) {
    case RewardType::Buf:
      return defines.FindBufMode(ToModeType(rewardId)) != nullptr;
    case RewardType::Item:
      return defines.FindItem(ToItemType(rewardId)) != nullptr;
    case RewardType::EventTicket:
    case RewardType::DiceCard:
      return rewardId != -1 || HeldEvent::isHeld();
    case RewardType::ProfileIcon:
      return defines.profileIconTable.Find(rewardId) != nullptr;
    case RewardType::Pack:
      return defines.iapShopItemTable.ContainsKey(rewardId);
    default:
      return true;
  }
}

Sprite ItemGradedSpritesTable::FindSprite(RewardType type, int id, int amount) const {
  Sprite best;
  // The last match wins, which is why a reward's rows must rise: with rows at 1, 10 and 50, an
  // amount of 30 ends on the sprite for 10.
  for (const GradedSprite& row : rows) {
    const bool isThisReward = row.rewardType == type && (type != RewardType::Item || row.rewardId == id);
    if (isThisReward && row.value <= amount) best = row.sprite;
  }
  return best;
}
