/*
 * Checks the daily stamp cards against the game's own tables: which cards are due, how a stamp
 * moves cell, lap and rank, and what a new day resets. The tests set the saved progress by hand,
 * usually to just before a boundary, then call Prepare and Stamp. Prepare comes first because
 * Stamp works on its view, and because it also fills in missing ranks in the save.
 */
#include "activities/bonus/DailyBonusRules.h"

#include "core/text/Localize.h"
#include "support/GameTest.h"

namespace {

using namespace DailyBonusRules;

// The data is a reference into the save, so changes made through either are seen by both. The date
// is fixed, which keeps the tests independent of the clock.
class StampCards : public GameTest {
protected:
  SaveManager& save = Mgr::Save();
  DailyBonusData& data = save.play().dailyBonus;
  const DateTime today{2026, 6, 16};

  StampOutcome StampToday(DueCard due, bool isSeason = false) {
    const CardView view = Prepare(due, data, Defines(), isSeason);
    return Stamp(view, data, save.item(), Defines(), today);
  }
};

TEST_F(StampCards, TheLastCellOfALapRanksTheNormalCardUp) {
  // Cells count from 0, so this is the eighth, in the last lap before the next rank.
  data.currentIndex = 7;
  data.nextRankLaps = 1;
  const CardView view = Prepare({Card::Normal}, data, Defines(), false);
  // Counts the stamps still to come after today's.
  EXPECT_EQ(view.days, 0);
  const StampOutcome outcome = Stamp(view, data, save.item(), Defines(), today);
  EXPECT_EQ(outcome.reward.value,
            Defines().dailyBonusRewardTable.FindAllAsReward(DailyBonusRank::Normal)[7].value);
  EXPECT_TRUE(outcome.rankedUp);
  EXPECT_EQ(outcome.oldRankName, "card_rank_normal");
  EXPECT_EQ(outcome.newRankName, "card_rank_bronze");
  EXPECT_EQ(data.currentRank, DailyBonusRank::Bronze);
  EXPECT_EQ(data.currentIndex, 0);
  EXPECT_EQ(data.numberOfLaps, 1);
  // The laps still to do are loaded anew from the row of the rank just reached.
  EXPECT_EQ(data.nextRankLaps, Defines().dailyBonusRankTable.Find(DailyBonusRank::Bronze)->requiredSize);
  EXPECT_EQ(data.lastReceiveDate, today);
  // The date is at midnight, so 23 hours later is still the same day.
  EXPECT_FALSE(IsNewDay(data, today.AddHours(23)));
  EXPECT_TRUE(IsNewDay(data, today.AddDays(1)));
}

TEST_F(StampCards, TheTopRanksShowNoLineAndTheSeasonDoublesTheNormalCard) {
  data.currentRank = DailyBonusRank::Gold;
  EXPECT_TRUE(Prepare({Card::Normal}, data, Defines(), false).hideRemaining);
  const auto plain = Prepare({Card::Normal}, data, Defines(), false).rewards;
  // Nothing is stamped between the two calls, so the season is the one difference between the
  // lists.
  const auto doubled = Prepare({Card::Normal}, data, Defines(), true).rewards;
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(doubled[i].value, plain[i].value * 2);
  // Gold never leaves its rank.
  data.currentIndex = 7;
  data.nextRankLaps = 1;
  EXPECT_FALSE(StampToday({Card::Normal}).rankedUp);
  EXPECT_EQ(data.currentRank, DailyBonusRank::Gold);
}

TEST_F(StampCards, TheGemPackCardEndsAfterItsBlackLapAndTakesThePackBack) {
  save.item().BuyShopItem(IapGemShopId);
  data.currentIapGemRank = DailyBonusRank::Normal;  // a save from before the gem card had its own ranks
  data.nextIapGemRankLaps = 0;
  // Prepare repairs the record itself: a rank that is not one of this card's becomes Platinum with
  // one lap to do. At cell 0 of ten, 9 stamps follow today's.
  CardView view = Prepare({Card::IapGem}, data, Defines(), false);
  EXPECT_EQ(data.currentIapGemRank, DailyBonusRank::Platinum);
  EXPECT_EQ(data.nextIapGemRankLaps, 1);
  EXPECT_EQ(view.days, 9);

  data.currentIapGemRank = DailyBonusRank::Black;
  // The tenth and last cell; the one lap left was set by Prepare above.
  data.currentIapGemIndex = 9;
  const StampOutcome outcome = StampToday({Card::IapGem});
  EXPECT_TRUE(outcome.finished);
  EXPECT_FALSE(outcome.rankedUp);
  EXPECT_FALSE(save.item().IsShopItemBought(IapGemShopId));
  // The record goes back to its beginning, so a pack bought again starts a fresh card.
  EXPECT_EQ(data.currentIapGemRank, DailyBonusRank::Platinum);
  EXPECT_EQ(data.currentIapGemIndex, 0);
}

TEST_F(StampCards, TheAnniversaryCardEndsForGoodAfterFortyStamps) {
  // Three laps of ten and nine cells make 39 stamps, so the next is the fortieth and no days
  // follow it.
  data.numberOf2000DayLaps = 3;
  data.current2000DayIndex = 9;
  EXPECT_EQ(Prepare({Card::TwoThousandDays}, data, Defines(), false).days, 0);
  StampToday({Card::TwoThousandDays});
  EXPECT_EQ(data.numberOf2000DayLaps, 4);
  // The index stays past the last cell instead of returning to 0 as on the other cards.
  EXPECT_EQ(data.current2000DayIndex, 10);
  // On this same date a fresh save does get the card, as the next test shows, so it is the
  // finished laps that keep it away.
  const auto due = CardsOfTheDay(data, Defines(), true, DateTime(2025, 1, 1), false, -1);
  EXPECT_TRUE(std::ranges::none_of(due, [](DueCard card) { return card.card == Card::TwoThousandDays; }));
}

TEST_F(StampCards, TheDaysCardsComeInOrderWithTheNormalCardLast) {
  save.item().BuyShopItem(IapGemShopId);
  const auto kinds = [](const std::vector<DueCard>& due) {
    std::vector<Card> cards;
    for (const DueCard& card : due) cards.push_back(card.card);
    return cards;
  };
  EXPECT_EQ(kinds(CardsOfTheDay(data, Defines(), true, DateTime(2025, 1, 1), true, -1)),
            (std::vector{Card::TwoThousandDays, Card::IapGem, Card::Normal}));
  EXPECT_EQ(kinds(CardsOfTheDay(data, Defines(), true, DateTime(2027, 7, 20), true, -1)),
            (std::vector{Card::Seasonal, Card::IapGem, Card::Normal}));
  // With the third argument false just the normal card is left, though the date and the bought
  // pack are those of the first case.
  EXPECT_EQ(kinds(CardsOfTheDay(data, Defines(), false, DateTime(2025, 1, 1), true, -1)),
            std::vector{Card::Normal});
  EXPECT_FALSE(Defines().twoTDaysBonusRankTable.IsExistDailyBonus(DateTime(2026, 1, 13)));
  // The last day counts up to its final second; the bonus ends with the midnight that follows.
  EXPECT_TRUE(Defines().twoTDaysBonusRankTable.IsExistDailyBonus(DateTime(2026, 1, 12, 23, 59, 59)));
}

TEST_F(StampCards, AScheduledCardNamesItsRanksAndStopsAtItsLaps) {
  const DailyBonusInfo& card = Defines().dailyBonusInfoTable.rows.front();
  const CardView view = Prepare({Card::Scheduled, card.dailyBonusId}, data, Defines(), false);
  EXPECT_EQ(std::ssize(view.rewards), card.stampCellCount);
  // The save had no rank for this card; Prepare wrote the first of its list.
  EXPECT_EQ(data.dailyBonusCurrentRanks.Get(card.dailyBonusId), card.bonusRankTypes.front());
  // Its title is the rank's card name, in the player's language; every rank has one.
  EXPECT_EQ(view.titleKey, RankTitleKey(card.bonusRankTypes.front()));
  // Walks the enum by number, so it relies on the ranks running from 0 to Black without a gap.
  for (int rank = 0; rank <= static_cast<int>(DailyBonusRank::Black); ++rank)
    EXPECT_TRUE(HasText(RankTitleKey(static_cast<DailyBonusRank>(rank)))) << rank;
  // One stamp for each cell completes exactly one lap, which takes the index back to 0. They share
  // one date, since Stamp does not itself refuse a second stamp on a day.
  for (int day = 0; day < card.stampCellCount; ++day) StampToday({Card::Scheduled, card.dailyBonusId});
  EXPECT_EQ(data.dailyBonusLaps.Get(card.dailyBonusId), 1);
  EXPECT_EQ(data.dailyBonusCurrentIndex.Get(card.dailyBonusId), 0);
  EXPECT_EQ(data.dailyBonusReceiveDates.Get(card.dailyBonusId), today);
}

TEST_F(StampCards, ANewDayRenewsTheMissionsTheShopAndThePacks) {
  // A value other than 0, so that the reset can be seen.
  save.cached().dailyMission.hodgepodgeFortune = 3;
  StartNewDay(save);
  EXPECT_EQ(save.play().mission.numberOfLoginDays, 1);
  EXPECT_EQ(save.cached().dailyMission.hodgepodgeFortune, 0);
  EXPECT_FALSE(save.cached().dailyItemIds.empty());
}

}  // namespace
