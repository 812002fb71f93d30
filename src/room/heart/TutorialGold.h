#pragma once

#include "core/save/data/FlagData.h"
#include "core/types/Phase.h"

/// A newcomer gets exactly four gold hearts, enough for one fever, spread over the first pet's youth.
/// Whether the next heart is one of them, for a draw in [0, 1]; a yes is noted in the flags.
inline bool TakeTutorialGold(FlagData& flags, Phase phase, float draw) {
  using enum FlagType;
  if (flags.IsFlagOn(FourthGoldHeart)) return false;
  const std::pair<FlagType, bool> steps[] = {
      {FirstGoldHeart, phase >= Phase::Yosho2},
      {SecondGoldHeart, phase >= Phase::Yosho2 && draw < 0.2f},
      {ThirdGoldHeart, phase >= Phase::Shishun && draw > 0.3f},
      {FourthGoldHeart, phase >= Phase::Shishun && draw > 0.5f},
  };
  for (const auto& [flag, isDue] : steps) {
    if (flags.IsFlagOn(flag)) continue;
    if (isDue) flags.SetFlagOn(flag);
    return isDue;
  }
  return false;
}
