/*
 * Checks the reward arithmetic at its edges: rounding, caps and amounts too large for an int. The
 * two helpers build just the input a case needs, and no global save is involved.
 */
#include "pet/reward/QorvLogic.h"

#include <gtest/gtest.h>

#include "core/save/data/CharaData.h"
#include "core/save/data/PlayData.h"
#include "core/tables/CharaInfo.h"

namespace {

using namespace QorvLogic;

PlayData WithCoinBonus(int percent) {
  PlayData play;
  play.passive.coinPercent = percent;
  return play;
}

TimeSpan Seconds(int64_t seconds) {
  return TimeSpan{seconds * TimeSpan::TicksPerSecond};
}

TEST(QorvLogic, TheCoinBonusIsCutDownToTens) {
  // With 25 percent, 500 becomes 625 and is cut to 620; 9 is cut to nothing.
  const int cases[][3] = {{555, 0, 550}, {500, 25, 620}, {9, 0, 0}};
  for (const auto [coin, percent, expected] : cases)
    EXPECT_EQ(CalcCoinWithBuf(coin, WithCoinBonus(percent)), expected);
  // 30,000,000 fits an int even without a bonus, so the overflow arises during the calculation and
  // is thrown, not wrapped.
  EXPECT_THROW(CalcCoinWithBuf(30'000'000, WithCoinBonus(0)), std::overflow_error);
}

TEST(QorvLogic, TheReturnBonusPaysForUpToSixHours) {
  // Pay runs at 1000 coins an hour: 5400 seconds give 1500 and one whole hour. At 35 seconds the
  // minimum of 10 applies, and 108,000 seconds pay as much as 21,600.
  const struct {
    int64_t seconds;
    int percent;
    ReturnBonus expected;
  } cases[] = {
      {35, 0, {10, 0}},       {40, 0, {11, 0}},     {5400, 0, {1500, 1}},        {108000, 0, {6000, 6}},
      {21600, 50, {9000, 6}}, {-7200, 0, {10, -2}}, {3'000'000'000, 0, {10, 1}}, {21600, 10000, {10, 6}}};
  for (const auto& each : cases)
    EXPECT_EQ(CalcReturnBonus(Seconds(each.seconds), WithCoinBonus(each.percent), CharaData()), each.expected)
        << each.seconds;
}

TEST(QorvLogic, HeartsComeBackByTheWholeMinute) {
  EXPECT_EQ(CalcHealedStaminaHeart(Seconds(179)), 2);
  // About 3.3 billion minutes, more than an int holds, so the caps must apply before the value is
  // narrowed.
  const TimeSpan aeons = Seconds(200'000'000'000);
  EXPECT_EQ(CalcHealedStaminaHeart(aeons), 99999);
  EXPECT_EQ(CalcStockedHeart(aeons), 1000);
}

TEST(QorvLogic, RarerFindsPayMore) {
  EXPECT_EQ(CalcNewCharaFoundBonus({.rarity = Rarity::None}), 3000);
  EXPECT_EQ(CalcNewCharaFoundBonus({.rarity = Rarity::Normal}), 3000);
  EXPECT_EQ(CalcNewCharaFoundBonus({.rarity = Rarity::UltraRare}), 15000);
}

}  // namespace
