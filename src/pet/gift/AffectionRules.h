#pragma once

#include "core/tables/Reward.h"
#include "core/types/SerifTypes.h"

/// What gifts are worth, and what affection earns.
namespace AffectionRules {

/// By how much that joy multiplies a gift's love points.
float JoyRatio(JoyType joy);
int LoveFor(int lovePoint, JoyType joy);

/// The tier of the general rewards for an affection level, 0 to 3.
int Lv2Index(int level);
/// The tier of the level-up lines, 0 to 2.
int LineTier(int level);

/// The character's own reward for the level, or else one of the level's tier. At the top level a frame
/// comes in any of its nine colours.
RewardColumns ChooseReward(int level, int charaNumber);

}  // namespace AffectionRules
