#pragma once

#include "engine/base/Enum.h"

/// Every kind of thing that the player can receive.
VORLAPET_ENUM(RewardType, None, Coin, Gem, Buf, Item, Passive, Furniture, Vorla, FurnitureUnlock,
              FurnitureUnlockAndGet, CharaGift, Candy, EventTicket, ProfileIcon, AdsRemoved,
              FurnitureWithoutBuf, FortuneTicket, HookVorla, DiceCard, Pack);

constexpr bool IsVorla(RewardType type) {
  return type == RewardType::Vorla || type == RewardType::HookVorla;
}

constexpr bool IsFurniture(RewardType type) {
  using enum RewardType;
  return type == Furniture || type == FurnitureUnlock || type == FurnitureUnlockAndGet ||
         type == FurnitureWithoutBuf;
}

/// Whether the reward's id names an event, with -1 for the one held now.
constexpr bool IsEventBound(RewardType type) {
  using enum RewardType;
  return type == Candy || type == EventTicket || type == DiceCard;
}

/// Whether the reward's id names a row of another table. One reward row (id -1) describes all
/// rewards of such a type; the other types have a reward row for each id.
constexpr bool CarriesOwnId(RewardType type) {
  using enum RewardType;
  return IsVorla(type) || IsFurniture(type) || IsEventBound(type) || type == CharaGift ||
         type == ProfileIcon || type == Pack;
}
