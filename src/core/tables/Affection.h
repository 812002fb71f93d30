#pragma once

#include "core/tables/Reward.h"

/// A reward for a love level. In the general table `level` is a tier, 0 to 3.
struct AffectionReward : RewardColumns {
  int level = 0;
  float weight = 0;
  VORLAPET_FIELDS(level, weight, rewardType, rewardId, value)
};

struct AffectionRewardTable : Table<AffectionReward> {
  static constexpr int TierCount = 4;

  /// One row of that tier, by weight.
  const AffectionReward& ChooseOne(int level) const;
};

/// One character's own reward; here `level` is the love level itself.
struct AffectionCharaReward : AffectionReward {
  int charaNumber = 0;
  VORLAPET_FIELDS(level, charaNumber, weight, rewardType, rewardId, value)
};

/// Also tells whose portrait a character frame shows. The queries give -1 for no answer.
struct AffectionCharaRewardTable : Table<AffectionCharaReward> {
  /// Null when the character has no reward of its own at that level.
  const AffectionCharaReward* ChooseOne(int level, int charaNumber) const;
  int GetCharaNumber(int rewardId) const;
  /// A frame comes in several colours and only the first id is listed, so this settles for the one below.
  int GetCorrespondingCharaNumber(int rewardId) const;
  int GetCorrespondingProfIconId(int charaNumber) const;
};

/// The love points, in all, that reach a level.
struct LoveMilestone {
  int level = 0;
  int points = 0;
  VORLAPET_FIELDS(level, points)
};

struct LoveMilestoneTable : KeyedTable<LoveMilestone, &LoveMilestone::level> {
  /// Entry i is the threshold of level i + 1.
  std::vector<int> loveMileStone() const;
  /// The points at which a level begins and ends.
  int GetPrevMileStone(int level) const { return level <= 0 ? 0 : GetNextMileStone(level - 1); }
  int GetNextMileStone(int level) const;
};
