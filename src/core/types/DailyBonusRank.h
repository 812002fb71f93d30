#pragma once

#include "engine/base/Enum.h"

/// The rank of a stamp card.
VORLAPET_ENUM(DailyBonusRank, Normal, Bronze, Silver, Gold, Platinum, Diamond, Black);

/// The ranks form two rings: `Normal` to `Gold`, and the gem-pack card's `Platinum` to `Black`.
constexpr DailyBonusRank Next(DailyBonusRank rank) {
  if (rank == DailyBonusRank::Gold || rank < DailyBonusRank::Normal || rank > DailyBonusRank::Black)
    return DailyBonusRank::Normal;
  if (rank == DailyBonusRank::Black) return DailyBonusRank::Platinum;
  return static_cast<DailyBonusRank>(ToInt(rank) + 1);
}
