/*
 * Looks up what a meal and an evolution cost in the rank table, by the player's rank and the pet's
 * phase. Both getters go through Requirement, and GetCurrentRequireGuage plays the stocked meals
 * forward first.
 */
#include "pet/rank/LevelManager.h"

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"

namespace {

// The column is a pointer to member, so one lookup serves both lists. Sotsugyo is answered before
// the row is sought; a missing row or phase throws.
int Requirement(std::vector<int> RankCond::* column, Phase phase) {
  if (phase == Phase::Sotsugyo) return 0;
  const RankCond* row = LevelManager::currentRank();
  if (!row) throw std::out_of_range("the rank table has no row for the player's rank");
  return (row->*column).at(ToInt(phase));
}

}  // namespace

const RankCond* LevelManager::currentRank() {
  return GetRankCond(SaveManager::Instance().play().rankData.qorvRank);
}

const RankCond* LevelManager::GetRankCond(int rank) {
  return Defines().rankCondTable.Find(rank);
}

int LevelManager::GetRequireGuage(Phase phase) {
  return Requirement(&RankCond::requireGuage, phase);
}

int LevelManager::GetRequireQorvSize(Phase phase) {
  return Requirement(&RankCond::requireSize, phase);
}

int LevelManager::GetCurrentRequireGuage(const CharaData& chara, const ItemData& item) {
  const auto pet = chara.mainCharaData();
  Phase phase = pet ? pet->phaseType() : Phase::Yosho1;
  // A graduate keeps its last phase's requirement: one of 0 would be met by every heart.
  if (item.vorlaStock() == 0) return GetRequireGuage(std::min(phase, Phase::Kessan));

  // With 3 meals required, 2 eaten and 2 in stock, the first stocked meal makes 3, so the phase
  // moves on and the count restarts; the second is then counted against the next phase's
  // requirement.
  int eaten = chara.qorvCount();
  for (int stock = 0; stock < item.vorlaStock() && phase < Phase::Kessan; ++stock) {
    if (++eaten < GetRequireQorvSize(phase)) continue;
    phase = Next(phase);
    eaten = 0;
  }
  return GetRequireGuage(std::min(phase, Phase::Kessan));
}
