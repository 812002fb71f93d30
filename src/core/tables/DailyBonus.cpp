/*
 * Tells whether a dated bonus is running at a given moment, and collects the cells of a stamp card
 * as plain rewards. The lists keep the order of the table rows, and are empty when no row matches.
 */
#include "core/tables/DailyBonus.h"

#include "core/defines/DefineManager.h"

bool SummerBonusRankTable::IsExistDailyBonus(DateTime now) const {
  // One row whose period holds the moment is enough, and both ends count as inside.
  return Exists([&](const Row& row) { return row.StartDate() <= now && now <= row.EndDate(); });
}

bool TwoTDaysBonusRankTable::IsExistDailyBonus(DateTime now) const {
  // An empty table means no bonus, even within the period.
  return !rows.empty() && DateTime(2024, 11, 18) <= now && now <= DateTime(2026, 1, 12, 23, 59, 59);
}

const RewardInfo* DailyBonusReward::rewardInfo() const {
  return Defines().rewardTable.Find(rewardType, rewardId);
}

std::vector<QorvReward> DailyBonusRewardTable::FindAllAsReward(DailyBonusRank rank) const {
  std::vector<QorvReward> rewards;
  for (const Row* row : FindAll(rank)) rewards.push_back(row->ToReward());
  return rewards;
}

std::vector<QorvReward> DailyBonusRewardInfoTable::FindAllAsReward(int dailyBonusId,
                                                                   DailyBonusRank rank) const {
  std::vector<QorvReward> rewards;
  for (const Row& row : rows) {
    if (row.dailyBonusId == dailyBonusId && row.rankType == rank) rewards.push_back(row.ToReward());
  }
  return rewards;
}
