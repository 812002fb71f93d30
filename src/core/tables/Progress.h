#pragma once

#include <string>
#include <vector>

#include "core/tables/Table.h"
#include "core/types/MenuUnlockType.h"
#include "core/types/Phase.h"
#include "engine/draw/Sprite.h"

/// What it takes to reach a rank, and how hard pets grow at it.
struct RankCond {
  int rank = 0;
  /// Graduations needed to get here from the rank below.
  int totalChara = 0;
  /// For each of the four phases that eat: the gauge that one meal costs, and the meals before evolving.
  std::vector<int> requireGuage{}, requireSize{};
  VORLAPET_FIELDS(rank, totalChara, requireGuage, requireSize)
};

/// When a menu opens: above `qorvRank`, or at it once the pet has reached `phaseType`.
struct UnlockInfo {
  MenuUnlockType unlockType{};
  int qorvRank = 0;
  Phase phaseType{};
  std::string notifHeaderKey{}, notifContentKey{};
  Sprite notifSprite{};
  /// Its text takes the rank and the phase's name.
  std::string lockMsgKey{};
  VORLAPET_FIELDS(unlockType, qorvRank, phaseType, notifHeaderKey, notifContentKey, notifSprite, lockMsgKey)
};

using RankCondTable = KeyedTable<RankCond, &RankCond::rank>;
using MenuUnlockTable = KeyedTable<UnlockInfo, &UnlockInfo::unlockType>;
