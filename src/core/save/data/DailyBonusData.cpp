/*
 * Puts the stamp cards back to their starting state and looks up, in each card's own rank table,
 * how many laps its starting rank requires. The event cards kept by bonus id simply become empty.
 */
#include "core/save/data/DailyBonusData.h"

#include "core/defines/DefineManager.h"
#include "engine/base/Log.h"

namespace {

/// The content check demands every start row; without one the card simply never ranks up.
int RequiredLaps(const auto& rankTable, DailyBonusRank rank) {
  const auto* row = rankTable.Find(rank);
  return row ? row->requiredSize : -1;
}

}  // namespace

void DailyBonusData::Initialize() {
  *this = {};
  // The lookups read the ranks that the assignment above has just restored, so they must follow
  // it.
  nextRankLaps = RequiredLaps(Defines().dailyBonusRankTable, currentRank);
  nextSpecialRankLaps = RequiredLaps(Defines().summerBonusRankTable, currentSpecialRank);
  nextIapGemRankLaps = RequiredLaps(Defines().iapGemBonusRankTable, currentIapGemRank);
  next2000DayRankLaps = RequiredLaps(Defines().twoTDaysBonusRankTable, current2000DayRank);
}

void DailyBonusData::ResetIAPGemData() {
  currentIapGemRank = DailyBonusRank::Platinum;
  currentIapGemIndex = 0;
  nextIapGemRankLaps = RequiredLaps(Defines().iapGemBonusRankTable, currentIapGemRank);
  Log::Info("IAP30日ジェムボーナスの周回・ランクデータをリセットしました");
}
