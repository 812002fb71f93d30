/*
 * Draws affection rewards, traces reward ids back to characters and looks up love-point
 * thresholds. The queries scan the table rows directly, and some of them rely on the order of the
 * rows.
 */
#include "core/tables/Affection.h"

#include "core/util/WAM.h"
#include "engine/base/Random.h"

const AffectionReward& AffectionRewardTable::ChooseOne(int level) const {
  const auto tier = WhereEqual(&AffectionReward::level, level);
  std::vector<float> weights;
  for (const AffectionReward* row : tier) weights.push_back(row->weight);
  // The chosen index refers to weights, which must therefore stay parallel to tier.
  return *tier.at(WAM(weights).SelectOne());
}

const AffectionCharaReward* AffectionCharaRewardTable::ChooseOne(int level, int charaNumber) const {
  const auto own =
      Where([&](const Row& row) { return row.level == level && row.charaNumber == charaNumber; });
  return own.empty() ? nullptr : Random::Pick(own);
}

int AffectionCharaRewardTable::GetCharaNumber(int rewardId) const {
  const Row* found = FindIf([&](const Row& row) { return row.rewardId == rewardId; });
  return found ? found->charaNumber : -1;
}

int AffectionCharaRewardTable::GetCorrespondingCharaNumber(int rewardId) const {
  // Widened to 64 bits so that the subtraction cannot overflow.
  const auto distance = [&](const Row& row) { return std::abs(int64_t{row.rewardId} - rewardId); };
  const auto nearest = std::ranges::min_element(rows, {}, distance);
  if (nearest == end()) return -1;
  if (nearest->rewardId <= rewardId) return nearest->charaNumber;
  // Needs rows in ascending order of rewardId. With 100 and 110 listed, 103 is nearest to 100 and
  // takes its character; 108 is nearest to 110, which lies above it, so it steps back to 100. An
  // id below the first row has no answer.
  return nearest == begin() ? -1 : GetCharaNumber(std::prev(nearest)->rewardId);
}

int AffectionCharaRewardTable::GetCorrespondingProfIconId(int charaNumber) const {
  const Row* found = FindIf([&](const Row& row) {
    return row.charaNumber == charaNumber && row.rewardType == RewardType::ProfileIcon;
  });
  return found ? found->rewardId : -1;
}

std::vector<int> LoveMilestoneTable::loveMileStone() const {
  std::vector<int> points;
  for (const LoveMilestone& row : rows) points.push_back(row.points);
  return points;
}

int LoveMilestoneTable::GetNextMileStone(int level) const {
  // Levels outside the table are clamped: with 5 rows, level 7 reads the last row and level -2 the
  // first.
  return rows.at(std::max(std::min(level, Count() - 1), 0)).points;
}
