#pragma once

#include "core/tables/Progress.h"
#include "engine/scene/Component.h"

class CharaData;
class ItemData;

/// How hard pets grow at the player's rank.
class LevelManager : public Component {
public:
  /// Both are null for a rank without a row.
  static const RankCond* currentRank();
  static const RankCond* GetRankCond(int rank);

  /// The gauge that one meal costs, and the meals before evolving. Both are 0 for a graduate.
  static int GetRequireGuage(Phase phase);
  static int GetRequireQorvSize(Phase phase);
  /// The gauge for the next meal, at the phase that the pet reaches by eating the meals in stock.
  static int GetCurrentRequireGuage(const CharaData& chara, const ItemData& item);
};
