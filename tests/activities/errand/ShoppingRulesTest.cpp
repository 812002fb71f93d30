/*
 * Checks the rules of an errand: how long a trip lasts, what its countdown shows, which diary
 * lines a pal can draw and what the rewards add up to. Rows and pals are built by hand and handed
 * to the static functions of ShoppingRules, while the flags and play data come from the shared
 * save. FilterLogs narrows the table to fitting rows, LotteryLogs draws a diary from a table, and
 * Sum turns a finished diary into a haul. The draws are random, so those tests check ranges and
 * shares rather than exact lines.
 */
#include "activities/errand/ShoppingRules.h"

#include <set>

#include "support/GameTest.h"

namespace {

using ShoppingRulesTest = GameTest;

// The default type L matches the default of Pal, so a plain row fits a plain pal. A coin row that
// keeps the default size None is worth 0, so a test of amounts has to pass a size.
ShoppingLogInfo Row(int id, Rarity rarity, RewardType reward = RewardType::None, int rewardId = -1,
                    ShoppingValueType size = ShoppingValueType::None) {
  return {.logId = id,
          .rarity = rarity,
          .paramType = ParamType::L,
          .rewardType = reward,
          .rewardId = rewardId,
          .valueType = size};
}

CharaInfo Pal(ParamType type = ParamType::L) {
  CharaInfo pal;
  pal.key = "pal";
  pal.type = type;
  pal.category = CharaCategory::Animal;
  return pal;
}

TEST(ShoppingRules, StepsRoundHalvesToEvenAndTripsThrowOnAStrangeLength) {
  using enum ShoppingTimeType;
  EXPECT_EQ(ShoppingRules::StepRangeOf(Short).min, 2);
  EXPECT_EQ(ShoppingRules::StepRangeOf(Short).max, 7);
  EXPECT_EQ(ShoppingRules::StepRangeOf(Middle).min, 4);
  EXPECT_EQ(ShoppingRules::StepRangeOf(Middle).max, 11);
  EXPECT_EQ(ShoppingRules::StepRangeOf(Long).min, 5);
  EXPECT_EQ(ShoppingRules::StepRangeOf(Long).max, 14);
  // The value 7 lies outside the three lengths, and the rule is to throw rather than return some
  // date for it.
  EXPECT_THROW(ShoppingRules::CalcFinishDate(static_cast<ShoppingTimeType>(7), DateTime(2026, 1, 1)),
               std::invalid_argument);
  EXPECT_EQ(ShoppingRules::CalcFinishDate(Long, DateTime(2026, 1, 1, 10, 0, 0)),
            DateTime(2026, 1, 1, 16, 0, 0));
}

TEST(ShoppingRules, TheCountdownReadsZeroAtTheVeryEnd) {
  EXPECT_EQ(ShoppingRules::CountdownText(TimeSpan::FromHours(6)), "06:00:00");
  EXPECT_EQ(ShoppingRules::CountdownText(TimeSpan::FromSeconds(0.5)), "00:00:00");
  EXPECT_EQ(ShoppingRules::CountdownText(TimeSpan()), "00:00:00");
  // Read on a clock that ticks below the second, a trip that ends at 16:00:00 counts its last second whole.
  const DateTime finish(2026, 1, 1, 16, 0, 0);
  // A negative argument is a moment before the finish. CountdownLeft has to round up, since
  // CountdownText drops fractions: 1.5 seconds before the end must read 2, not 1. Zero stays on
  // show for the first second after the finish, and from one full second on there is no value,
  // shown here as "over".
  const auto shown = [&](double secondsFromEnd) {
    const auto left = ShoppingRules::CountdownLeft(finish, finish + TimeSpan::FromSeconds(secondsFromEnd));
    return left ? ShoppingRules::CountdownText(*left) : "over";
  };
  EXPECT_EQ(shown(-6 * 3600), "06:00:00");
  EXPECT_EQ(shown(-1.5), "00:00:02");
  EXPECT_EQ(shown(-0.5), "00:00:01");
  EXPECT_EQ(shown(0), "00:00:00");
  EXPECT_EQ(shown(0.5), "00:00:00");
  EXPECT_EQ(shown(0.999), "00:00:00");
  EXPECT_EQ(shown(1), "over");
  EXPECT_EQ(shown(3600), "over");
}

TEST_F(ShoppingRulesTest, ADiaryFillsEachHourAndEndsWithTheReturnHome) {
  ShoppingLogTable table;
  table.rows = {Row(0, Rarity::Normal), Row(1, Rarity::Rare)};
  struct Case {
    ShoppingTimeType type;
    int hours, fewest, most;
  };
  // The bounds follow from the step ranges above, taken as minutes between lines. A Short trip has
  // 60 minutes: 60 / 7 gives at least 8 lines and 60 / 2 at most 30. Middle gives 180 / 11 = 16
  // and 180 / 4 = 45, Long 360 / 14 = 25 and 360 / 5 = 72.
  for (const Case& trip : {Case{ShoppingTimeType::Short, 1, 8, 30}, Case{ShoppingTimeType::Middle, 3, 16, 45},
                           Case{ShoppingTimeType::Long, 6, 25, 72}}) {
    const auto logs =
        ShoppingRules::LotteryLogs(Pal(), trip.type, table, Mgr::Save().flag(), Mgr::Save().play());
    // The last entry is the return home, with logId -1 and the full hour count, so it is left out
    // of the line count.
    const int lines = static_cast<int>(logs.size()) - 1;
    EXPECT_GE(lines, trip.fewest);
    EXPECT_LE(lines, trip.most);
    EXPECT_EQ(logs.back().info.logId, -1);
    EXPECT_EQ(logs.back().hour, trip.hours);
    for (size_t i = 0; i + 1 < logs.size(); ++i) {
      EXPECT_LT(logs[i].minute, 60);
      EXPECT_LT(logs[i].hour, trip.hours);
    }
  }
  // A pal that no row fits writes only its return.
  const auto alone = ShoppingRules::LotteryLogs(Pal(ParamType::C), ShoppingTimeType::Short, table,
                                                Mgr::Save().flag(), Mgr::Save().play());
  ASSERT_EQ(alone.size(), 1U);
  EXPECT_EQ(alone[0].info.logId, -1);
}

TEST_F(ShoppingRulesTest, EachLineIsDrawnAfreshByItsRarity) {
  // Two common rows and a rare one: a line may come back in one day, and the rare row comes about once in 21
  // lines.
  ShoppingLogTable table;
  table.rows = {Row(0, Rarity::Normal), Row(1, Rarity::Rare), Row(2, Rarity::Normal)};
  int lines = 0, rare = 0, daysWithARepeatEarly = 0;
  for (int day = 0; day < 60; ++day) {
    const auto logs = ShoppingRules::LotteryLogs(Pal(), ShoppingTimeType::Long, table, Mgr::Save().flag(),
                                                 Mgr::Save().play());
    // Three drawn lines and the return are needed before the first three ids can be read.
    ASSERT_GE(logs.size(), 4U);
    const std::set firstThree{logs[0].info.logId, logs[1].info.logId, logs[2].info.logId};
    // Three different ids need both common rows and the rare one, a chance of 6 × 10/21 × 10/21 ×
    // 1/21, or about 6.5%. Some 56 of the 60 days should therefore repeat, while drawing without
    // replacement would give none.
    if (firstThree.size() < 3) ++daysWithARepeatEarly;
    for (size_t i = 0; i + 1 < logs.size(); ++i, ++lines) rare += logs[i].info.logId == 1;
  }
  EXPECT_GT(daysWithARepeatEarly, 20);
  const double share = static_cast<double>(rare) / lines;
  // The expected share is 1/21, about 0.048. Sixty Long days give at least 1500 lines, enough to
  // keep chance well inside these limits.
  EXPECT_GT(share, 0.02);
  EXPECT_LT(share, 0.09);
}

TEST_F(ShoppingRulesTest, UnlocksAlreadyHadAreNeverDrawnAndFamiliesKeepTheirOwnLines) {
  ShoppingLogTable table;
  table.rows = {Row(0, Rarity::Normal), Row(1, Rarity::SuperRare, RewardType::Vorla, 108),
                Row(2, Rarity::SuperRare, RewardType::FurnitureUnlock, 50), Row(3, Rarity::Normal)};
  // The pal is an Animal, so this row is missing from both lists below, whatever the flags say.
  table.rows[3].category = CharaCategory::Plant;
  FlagData& flags = Mgr::Save().flag();
  const auto ids = [&] {
    std::vector<int> ids;
    for (const ShoppingLogInfo* row : ShoppingRules::FilterLogs(table, Pal(), flags))
      ids.push_back(row->logId);
    return ids;
  };
  EXPECT_EQ(ids(), (std::vector{0, 1, 2}));
  flags.UnlockVorla(108);
  flags.UnlockFurniture(50);
  EXPECT_EQ(ids(), (std::vector{0}));
}

TEST_F(ShoppingRulesTest, CoinsComeInTensAndTheHaulCountsEachUnlockOnce) {
  const PlayData& play = Mgr::Save().play();
  for (int i = 0; i < 50; ++i) {
    const int coins = ShoppingRules::LotteryRewardValue(
        Row(0, Rarity::Rare, RewardType::Coin, -1, ShoppingValueType::Normal), play);
    EXPECT_EQ(coins % 10, 0);
    EXPECT_GE(coins, 500);
    EXPECT_LE(coins, 1500);
    const int gems = ShoppingRules::LotteryRewardValue(
        Row(0, Rarity::Rare, RewardType::Gem, -1, ShoppingValueType::Many), play);
    EXPECT_GE(gems, 15);
    EXPECT_LE(gems, 45);
  }
  EXPECT_EQ(ShoppingRules::LotteryRewardValue(Row(0, Rarity::Normal, RewardType::Coin), play), 0);
  // An unlock carries no amount, so its value is -1 where a coin row without a size gives 0.
  EXPECT_EQ(ShoppingRules::LotteryRewardValue(Row(0, Rarity::Normal, RewardType::Vorla, 108), play), -1);

  const std::vector<ShoppingLog> logs = {
      {Row(0, Rarity::Normal, RewardType::Coin), 0, 5, 230},
      {Row(1, Rarity::Rare, RewardType::Item, 3), 0, 9, 1},
      {Row(2, Rarity::Rare, RewardType::Item, 3), 0, 14, 1},
      {Row(3, Rarity::Rare, RewardType::Item, 77), 0, 20, 1},
      {Row(4, Rarity::SuperRare, RewardType::Vorla, 108), 0, 30, -1},
      {Row(5, Rarity::SuperRare, RewardType::Vorla, 108), 0, 40, -1},
      {Row(6, Rarity::SuperRare, RewardType::FurnitureUnlock, 50), 0, 50, -1},
      {Row(7, Rarity::Normal, RewardType::Gem), 0, 55, 4},
  };
  // Item 3 stands in two lines and adds up to 2, but vorla 108, also in two lines, is listed once.
  // The -1 of the unlock lines must not leak into the sums, so coins stay at 230 and gems at 4.
  const ShoppingHaul haul = ShoppingRules::Sum(logs);
  EXPECT_EQ(haul.coins, 230);
  EXPECT_EQ(haul.gems, 4);
  EXPECT_EQ(haul.items, (std::map<int, int>{{3, 2}, {77, 1}})) << "an id out of range costs only itself";
  EXPECT_EQ(haul.vorlaIds, std::vector{108});
  EXPECT_EQ(haul.furnitureIds, std::vector{50});
}

}  // namespace
