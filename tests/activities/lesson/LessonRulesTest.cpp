/*
 * Exercises the lesson rules as free functions over plain data, with no scene, clock or save
 * behind them. The rules work by changing what they are handed: a tick takes time off the lesson,
 * a payment writes to both the play data and the mission counters, and a raise writes to the pet's
 * parameters. The tests therefore call a rule and then read the same object back.
 */
#include "activities/lesson/LessonRules.h"

#include <gtest/gtest.h>

#include "core/save/data/InPlayData.h"
#include "core/save/data/MissionData.h"

namespace {

TrainingData Running(int seconds) {
  return {.type = TrainingType::Cooking, .leftTimeSpan = TimeSpan::FromSeconds(seconds)};
}

// Takes the lesson by value, so the caller's copy keeps its time. The count starts at 1 because
// the tick that returns true ends the loop without entering its body: with one second left the
// first tick ends the lesson and the result is 1.
int TicksToEnd(TrainingData lesson) {
  int ticks = 1;
  while (!LessonRules::Tick(lesson)) ++ticks;
  return ticks;
}

TEST(LessonRulesTest, ALessonHasItsSceneAndTrainsTheAxisOfItsNumber) {
  EXPECT_EQ(TrainingTypeExtensiosn::GetSceneName(TrainingType::Waterfall), "04_Waterfall");
  EXPECT_EQ(TrainingTypeExtensiosn::GetSceneName(TrainingType::Cooking), "00_Cooking");
  EXPECT_EQ(TrainingTypeExtensiosn::GetParamType(TrainingType::DJ), ParamType::Y);
  EXPECT_EQ(TrainingTypeExtensiosn::GetParamType(TrainingType::Cooking), ParamType::L);
}

TEST(LessonRulesTest, TheClockEndsOnTheTickThatTakesItsLastSecond) {
  EXPECT_EQ(TicksToEnd(Running(60)), 60);
  EXPECT_EQ(TicksToEnd(Running(1)), 1);
  // With nothing left, the tick still takes its second, 0 to -1, and reports the end. The end
  // condition must therefore hold below zero as well as at zero.
  TrainingData empty = Running(0);
  EXPECT_TRUE(LessonRules::Tick(empty));
  EXPECT_EQ(empty.leftTimeSpan, TimeSpan::FromSeconds(-1));
}

TEST(LessonRulesTest, PayingTakesThePriceAndCountsTheLessonForTheMissions) {
  const TrainingInfo row{.type = TrainingType::DJ, .requiredCoin = 1500};
  InPlayData inplay;
  inplay.coin = 1500;
  MissionData missions;
  // The price is an inclusive bound: 1500 coins cover a price of 1500 and leave 0, while 1499 do
  // not.
  EXPECT_TRUE(LessonRules::CanAfford(row, inplay.coin));
  EXPECT_FALSE(LessonRules::CanAfford(row, 1499));
  LessonRules::Pay(row, inplay, missions);
  EXPECT_EQ(inplay.coin, 0);
  EXPECT_EQ(missions.numberOfTraining, 1);
}

TEST(LessonRulesTest, TheRaiseCountsEveryAxisOfTheLesson) {
  struct Case {
    ParamType axes;
    Param expected;
  };
  // The axes can be combined, and each one named adds 1 to its own slot. From {2, 0, 1, 0, 0}, L
  // lifts the first slot to 3, while MC lifts the third to 2 and the fifth to 1.
  for (const auto& [axes, expected] :
       {Case{ParamType::L, {3, 0, 1, 0, 0}}, Case{ParamType::MC, {2, 0, 2, 0, 1}},
        Case{ParamType::None, {2, 0, 1, 0, 0}}}) {
    Param pet{2, 0, 1, 0, 0};
    LessonRules::Raise({.paramType = axes}, pet);
    EXPECT_EQ(pet, expected) << ToInt(axes);
  }
}

TEST(LessonRulesTest, ALessonCutOffEndsOnceWithItsRaise) {
  TrainingInfoTable table;
  table.rows = {{.type = TrainingType::Waterfall, .paramType = ParamType::C}};
  TrainingData lesson{.type = TrainingType::Waterfall, .leftTimeSpan = TimeSpan::FromSeconds(12)};
  Param pet;
  // Settling clears the lesson's type, and that is what makes the second call return false and
  // leave the pet's raise at 1. The 12 seconds still on the clock do not hold the raise back.
  EXPECT_TRUE(LessonRules::SettleCutOff(lesson, table, pet));
  EXPECT_FALSE(LessonRules::SettleCutOff(lesson, table, pet));
  EXPECT_EQ(pet, Param(0, 0, 0, 0, 1));
  EXPECT_EQ(lesson.type, TrainingType::None);

  // The table has no row for this lesson, so there is nothing to raise and the call returns false.
  // The type is cleared all the same, so the lesson does not linger as one in progress.
  TrainingData unknown{.type = TrainingType::DJ};
  EXPECT_FALSE(LessonRules::SettleCutOff(unknown, table, pet));
  EXPECT_EQ(unknown.type, TrainingType::None);
}

TEST(LessonRulesTest, PointsFollowWhatWasCaughtAndWhoWon) {
  using LessonRules::CakeKind;
  EXPECT_EQ(LessonRules::CakeOf(0), CakeKind::Small);
  EXPECT_EQ(LessonRules::CakeOf(2), CakeKind::Small);
  EXPECT_EQ(LessonRules::CakeOf(3), CakeKind::Big);
  EXPECT_EQ(LessonRules::CakeOf(4), CakeKind::Macaroon);
  EXPECT_EQ(LessonRules::CakePoints(true), 4);
  EXPECT_EQ(LessonRules::CakePoints(false), 15);

  // The bound is exclusive: 0.149 is still big, and 0.15 itself is not.
  EXPECT_TRUE(LessonRules::IsBigBubble(0.149f));
  EXPECT_FALSE(LessonRules::IsBigBubble(0.15f));
  EXPECT_EQ(LessonRules::PotPoints(true), 6);
  EXPECT_EQ(LessonRules::PotPoints(false), 2);

  // An earnest pet of exactly 4 still loses, and its teacher moves first.
  EXPECT_FALSE(LessonRules::WinsBoardGame(Param{0, 0, 4, 0, 0}));
  EXPECT_TRUE(LessonRules::WinsBoardGame(Param{0, 0, 5, 0, 0}));
  EXPECT_EQ(LessonRules::BoardGamePoints(true), 200);
  EXPECT_EQ(LessonRules::BoardGamePoints(false), 150);
  EXPECT_NEAR(LessonRules::BoardGameRewardSecs, 20.1f, 1e-4f);
  // Ties the constants together: even the shortest board game must last until its reward has come
  // and the time after it has run out.
  EXPECT_GE(LessonRules::ShortestBoardGameSecs,
            LessonRules::BoardGameRewardSecs + LessonRules::AfterRewardSecs);
}

TEST(LessonRulesTest, ThingsFallAboutOnceASecondAndPancakesEveryEight) {
  for (int i = 0; i < 200; ++i) {
    // The delays differ from call to call, so many draws are held against the bounds: 1 second
    // give or take 0.5, and 8 seconds give or take 30 percent, which is 5.6 to 10.4.
    const float fall = LessonRules::NextFallSecs(), toss = LessonRules::NextTossSecs();
    EXPECT_TRUE(fall >= 0.5f && fall <= 1.5f) << fall;
    EXPECT_TRUE(toss >= 5.6f && toss <= 10.4f) << toss;
  }
}

}  // namespace
