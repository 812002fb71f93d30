/*
 * Only coins and gems map to a reward type; candies and fortune tickets give `None` too, though
 * `RewardType` names them.
 */
#pragma once

#include "core/types/RewardType.h"
#include "engine/base/Enum.h"

/// What a price is paid in.
VORLAPET_ENUM(PriceType, None = -1, Coin, Gem, Money, Free, Ads, Candy, Ticket, FortuneTicket);

constexpr RewardType ToRewardType(PriceType type) {
  switch (type) {
    case PriceType::Coin:
      return RewardType::Coin;
    case PriceType::Gem:
      return RewardType::Gem;
    default:
      return RewardType::None;
  }
}
