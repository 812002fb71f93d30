/*
 * Turns a gift's joy into love points, and an affection level into tiers and a reward.
 */
#include "pet/gift/AffectionRules.h"

#include "core/defines/DefineManager.h"
#include "engine/base/Random.h"

namespace AffectionRules {

float JoyRatio(JoyType joy) {
  if (joy == JoyType::VeryHappy) return 1.5f;
  return joy == JoyType::Happy ? 1.2f : 1;
}

int LoveFor(int lovePoint, JoyType joy) {
  // 10 points give 15 for VeryHappy, 12 for Happy and 10 otherwise.
  return RoundToInt(JoyRatio(joy) * static_cast<float>(lovePoint));
}

int Lv2Index(int level) {
  if (level < 3) return 0;
  // Levels 3 to 6 give 1, and 7 to 10 give 2.
  if (level < 7) return 1;
  return level <= 10 ? 2 : 3;
}

int LineTier(int level) {
  if (level < 3) return 0;
  return level <= 10 ? 1 : 2;
}

RewardColumns ChooseReward(int level, int charaNumber) {
  const AffectionCharaReward* own = Defines().affectionCharaRewardTable.ChooseOne(level, charaNumber);
  if (!own) return Defines().affectionRewardTable.ChooseOne(Lv2Index(level));

  RewardColumns reward = *own;
  // The offset is added to the row's id, so the ids of the colours must follow one another.
  if (IsCharaFrame(reward.rewardId) && level == DefineManager::MaxLoveLevel)
    reward.rewardId += Random::Range(0, CharaFrameColors);
  return reward;
}

}  // namespace AffectionRules
