/*
 * Tests the header's counters, gauges, skill button and boost list, mostly by acting in the middle
 * of an animation. Values that callers read must be right at once, while the texts and fills may
 * still be moving towards them.
 */
#include "ui/HudTest.h"

using HeaderTest = HudTest;

TEST_F(HeaderTest, ACountFinishesTheOneBeforeAndEndsExactly) {
  CurrencyUI& coins = *ui.upper->coinUI;
  coins.UpdateUI(1000);
  coins.PlayConsume(-300, 1);
  Seconds(0.2f);
  coins.PlayConsume(-200, 1);
  // The second payment cuts in after 0.2 s and first brings the earlier one to its end: 1000 - 300
  // = 700. The next call does the same with 700 - 200 = 500.
  EXPECT_EQ(coins.currentValue(), 700);
  coins.Play(99'999'999, 1, true);
  EXPECT_EQ(coins.currentValue(), 500);
  Seconds(1.1f);
  // A float cannot hold this number and would round it to 100,000,000, so the last step has to
  // show the exact integer.
  EXPECT_EQ(TextsOf(coins.node()), "99,999,999");
  EXPECT_EQ(coins.node().localScale(), Vec3(1));
  EXPECT_EQ(coins.iconTransform().anchoredPosition().y, 0);
}

TEST_F(HeaderTest, TheFeedingGaugeCountsOnFromWhatItShows) {
  QorvGuage& gauge = *header.guage;
  gauge.UpdateUI(5, 0);
  // With a maximum of 0 the gauge counts as full, and nothing is divided by zero.
  EXPECT_EQ(gauge.fill(), 1);
  gauge.UpdateUI(0, 4000);
  gauge.OnChange(4000, 4000, 1);
  Seconds(0.5f);
  const std::string halfway = TextsOf(gauge.node());
  gauge.OnChange(1000, 4000, 1);
  EXPECT_EQ(TextsOf(gauge.node()), halfway);
  Seconds(1.1f);
  EXPECT_EQ(TextsOf(gauge.node()), "1,000 / 4,000");
  EXPECT_FLOAT_EQ(gauge.fill(), 0.25f);
}

TEST_F(HeaderTest, StockMarksStayWithinTheirRow) {
  QorvGuage& gauge = *header.guage;
  gauge.ConsumeOne();
  EXPECT_EQ(gauge.currentStock(), 0);
  // Asks for three more than there are marks. The stock stops at StockMarks, AddOne cannot raise
  // it, and one use leaves StockMarks - 1.
  gauge.UpdateUI(0, 100, QorvGuage::StockMarks + 3, false);
  gauge.AddOne();
  gauge.ConsumeOne();
  EXPECT_EQ(gauge.currentStock(), QorvGuage::StockMarks - 1);
}

TEST_F(HeaderTest, TheFeverCelebrationEndsAlsoWhenTheNextRoundHasBegun) {
  FeverHeartGuage& gauge = *header.feverGuage;
  gauge.Fill(3);
  gauge.Use(0);
  gauge.PlayFillAll();
  // The next round lights its first mark while the celebration still runs; ResetUI must end the
  // celebration and keep that mark.
  gauge.Fill(0);
  EXPECT_EQ(TextsOf(gauge.node()), "Fever!");
  gauge.ResetUI();
  EXPECT_EQ(TextsOf(gauge.node()), "");
  EXPECT_TRUE(gauge.IsLit(0));
  EXPECT_FALSE(gauge.IsLit(1));
}

TEST_F(HeaderTest, TheSkillButtonOffersRecoveryOnlyWhileItRestsWithoutItsBoost) {
  SkillButton& skill = *ui.topButton->skillButton;
  save.flag().SetFlagOn(FlagType::UnlockedSkill);
  skill.UpdateUI(save.flag(), save.item());
  EXPECT_TRUE(Shows(skill.node(), "icon/lock")) << "the server's time is unknown";

  const LocalServerClock server;
  save.item().skillReuseDate = Clock::Now().AddMinutes(75);
  skill.UpdateUI(save.flag(), save.item());
  EXPECT_FALSE(Shows(skill.node(), "icon/lock"));
  EXPECT_TRUE(Shows(skill.node(), "icon/ad"));
  // Of 75 minutes the whole hour is left out, which gives "15:00".
  EXPECT_EQ(TextsOf(skill.node()), "15:00");

  save.item().AddBufSecs(ModeType::SpeedUp, 60);
  skill.UpdateUI(save.flag(), save.item());
  EXPECT_FALSE(Shows(skill.node(), "icon/ad"));
  EXPECT_EQ(TextsOf(skill.node()), "");
}

TEST_F(HeaderTest, BoostRowsLeaveTheListAtOnceAndTheScreenByFading) {
  BufDisplayList& list = *header.bufModeDisplayList;
  const Handle<BufDisplayRow> first = list.RegisterRow(), second = list.RegisterRow();
  list.HideAndDestroy();
  EXPECT_TRUE(list.rows().empty());
  Seconds(0.6f);
  // The rows have left the list but still exist while they fade; the handles turn false once the
  // rows are destroyed.
  EXPECT_TRUE(first && second);
  Seconds(0.2f);
  EXPECT_FALSE(first || second);
}
