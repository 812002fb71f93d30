/*
 * Checks the number rules behind giving presents: points turned into love, levels turned into
 * tiers, rewards, gift tabs and the path of a thrown gift. The functions are called directly with
 * literal values, while the gift tabs are checked against the real gift table.
 */
#include "pet/gift/AffectionRules.h"

#include <gtest/gtest.h>

#include <set>

#include "core/defines/DefineManager.h"
#include "pet/gift/CharaGiftTypeToggleGroup.h"
#include "pet/gift/PresentEvent.h"

using namespace AffectionRules;

TEST(AffectionRules, JoyRaisesLoveAndHalvesRoundToEven) {
  // The VeryHappy rows fit a factor of 1.5 and show the rounding: 5 gives 7.5 and goes up to 8,
  // while 3 gives 4.5 and goes down to 4.
  const std::tuple<int, JoyType, int> cases[] = {{10, JoyType::None, 10},
                                                 {10, JoyType::Normal, 10},
                                                 {10, JoyType::Happy, 12},
                                                 {5, JoyType::VeryHappy, 8},
                                                 {3, JoyType::VeryHappy, 4}};
  for (const auto& [points, joy, love] : cases) EXPECT_EQ(LoveFor(points, joy), love) << points;
}

TEST(AffectionRules, RewardsAndLinesChangeTierAtDifferentLevels) {
  // Columns are level, reward tier and line tier. Both tiers step at 3 and 11, but at 7 the reward
  // tier alone moves on to 2.
  const std::array<int, 3> cases[] = {{2, 0, 0}, {3, 1, 1}, {6, 1, 1}, {7, 2, 1}, {10, 2, 1}, {11, 3, 2}};
  for (const auto& [level, rewardTier, lineTier] : cases) {
    EXPECT_EQ(Lv2Index(level), rewardTier) << level;
    EXPECT_EQ(LineTier(level), lineTier) << level;
  }
}

TEST(AffectionRules, TheTopLevelGivesTheCharactersOwnFrameInAnyColour) {
  // The set drops repeats, so equality demands that all nine ids turn up and no other does. With
  // even odds, 500 draws practically cannot miss one.
  std::set<int> frames;
  for (int i = 0; i < 500; ++i) frames.insert(ChooseReward(DefineManager::MaxLoveLevel, 2).rewardId);
  EXPECT_EQ(frames, (std::set{10018, 10019, 10020, 10021, 10022, 10023, 10024, 10025, 10026}));
}

TEST(GiftList, EveryGiftIsUnderExactlyOneTabBesidesTheFirst) {
  for (const CharaGift* gift : Defines().charaGift.allTable) {
    const auto shows = [&](const auto& tab) {
      return CharaGiftTypeToggleGroup::Passes(gift->giftId, tab.value);
    };
    // A count of 0 would mean a gift no kind tab shows, and 2 a gift listed twice.
    EXPECT_EQ(std::ranges::count_if(EnumEntries<AccessoryType>, shows), 1) << gift->giftId;
  }
  EXPECT_FALSE(CharaGiftTypeToggleGroup::Passes(-1, CharaGiftTypeToggleGroup::Everything));
}

TEST(PresentEvent, TheGiftFliesOverItsTopToTheCharacter) {
  // The peak 9 is an absolute height, not a rise above the start: halfway, x and z are midway and
  // y is 9. Time past 1 stays at the end point.
  const Vec3 start{4, 2, -8}, end{0, 1, 0};
  for (const auto& [t, expected] :
       {std::pair(0.0f, start), std::pair(0.5f, Vec3(2, 9, -4)), std::pair(1.2f, end)})
    EXPECT_LT(glm::distance(PresentEvent::GetPositionOnParabola(t, start, 9, end), expected), 1e-4f) << t;
}
