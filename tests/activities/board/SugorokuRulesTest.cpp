/*
 * Pins down the rules of the board game: amounts and rewards drawn, the chance's multiplier, the
 * counters, and how a turn is recorded, resumed or refunded. The random rules are drawn many times
 * and their results compared as a set or against bounds. The turn tests write a record with
 * RecordTurn, move the piece by setting its square, and read back what RecordedTurn or RefundTurn
 * makes of it.
 */
#include "activities/board/SugorokuRules.h"

#include <set>

#include "core/save/data/ItemData.h"
#include "core/save/data/SugorokuData.h"
#include "support/GameTest.h"

namespace {

using namespace SugorokuRules;
using SugorokuRulesTest = GameTest;

// Collects the distinct results of 400 draws. With ten equally likely values the chance of missing
// a given one is 0.9 to the 400th power, so comparing the whole set is dependable.
std::set<int> Draws(const std::function<int()>& draw) {
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(draw());
  return seen;
}

TEST_F(SugorokuRulesTest, AmountsFollowTheBounds) {
  struct Case {
    int min, max, low, high;
  };
  // A bound of -1 is open: the other bound then gives the amount, and with both open it is 1 to
  // 9999. A 0 on either side means no amount, even beside a proper bound.
  for (const Case& bounds : std::initializer_list<Case>{{0, 0, NoAmount, NoAmount},
                                                        {-1, 5, 5, 5},
                                                        {3, -1, 3, 3},
                                                        {3, 5, 3, 5},
                                                        {0, 5, NoAmount, NoAmount},
                                                        {-1, 0, NoAmount, NoAmount},
                                                        {-1, -1, 1, 9999}}) {
    for (const int amount : Draws([&] { return GetRewardValue(bounds.min, bounds.max); })) {
      EXPECT_GE(amount, bounds.low) << bounds.min << ", " << bounds.max;
      EXPECT_LE(amount, bounds.high) << bounds.min << ", " << bounds.max;
    }
  }
  EXPECT_EQ(Draws([] { return GetRewardValue(3, 5); }), (std::set{3, 4, 5}));
}

TEST_F(SugorokuRulesTest, ARandomSquareNeverDrawsTwoOrFour) {
  SugorokuBoardInfo chest{.squareType = SquareType::GetRandom,
                          .rewardType = RewardType::Item,
                          .rewardMinValue = 1,
                          .rewardMaxValue = -1};
  // The second argument is the number of rows: five rows offer 0 to 4, less 2 and 4. With three
  // rows, below, just 0 and 1 remain.
  EXPECT_EQ(Draws([&] { return PickReward(chest, 5)->rewardId; }), (std::set{0, 1, 3}));
  EXPECT_FALSE(PickReward(chest, 0)) << "a type without rows gives nothing";
  EXPECT_EQ(Draws([&] { return PickReward(chest, 3)->rewardId; }), (std::set{0, 1}));

  SugorokuBoardInfo start{.squareType = SquareType::Start,
                          .rewardType = RewardType::Candy,
                          .rewardId = 22,
                          .rewardMinValue = 3,
                          .rewardMaxValue = -1};
  EXPECT_FALSE(PickReward(start, 0)) << "the start pays its lap instead";
  // The same row with another square type, which shows that the type alone withholds the reward
  // from the start.
  SugorokuBoardInfo get = start;
  get.squareType = SquareType::Get;
  EXPECT_EQ(PickReward(get, 0)->value, 3);
  get.rewardMinValue = 0;
  EXPECT_FALSE(PickReward(get, 0)) << "no amount, no reward";
}

TEST_F(SugorokuRulesTest, TheChanceMultipliesAtLeastTwice) {
  EXPECT_EQ(Draws([] { return ChanceMultiplier(2, 3); }), (std::set{2, 3}));
  // A drawn 1 is raised to 2, so 1 is missing from the set.
  EXPECT_EQ(Draws([] { return ChanceMultiplier(-1, -1); }), (std::set{2, 3, 4, 5, 6, 7, 8, 9, 10}))
      << "1 to 10, with a 1 doubled";
  EXPECT_EQ(ChanceMultiplier(-1, 4), 4);
  EXPECT_EQ(ChanceMultiplier(5, -1), 5);
  // Bounds that make no sense double, after the gems were paid, instead of throwing.
  EXPECT_EQ(ChanceMultiplier(0, 0), 2);
  EXPECT_EQ(ChanceMultiplier(0, 5), 2);
  // Valid bounds, but the multiplier would change nothing, so the floor of 2 applies.
  EXPECT_EQ(ChanceMultiplier(1, 1), 2);
}

// Of the five rewards two count: candy 22 takes the balloons from 10 to 15, and dice card 22 takes
// the cards from 2 to 5. The same types with id 1, and the gems, leave both alone.
TEST_F(SugorokuRulesTest, CountersMoveOnlyForTheirOwnRewards) {
  Counters counters{10, 2};
  Count(QorvReward(RewardType::Candy, 22, 5), 22, counters);
  Count(QorvReward(RewardType::DiceCard, 22, 3), 22, counters);
  Count(QorvReward(RewardType::Candy, 1, 100), 22, counters);
  Count(QorvReward(RewardType::Gem, 50), 22, counters);
  Count(QorvReward(RewardType::DiceCard, 1, 7), 22, counters);
  EXPECT_EQ(counters.balloons, 15);
  EXPECT_EQ(counters.diceCards, 5);
  EXPECT_EQ(LostAmount(8, 5), 5) << "never more than is held";
  EXPECT_EQ(LostAmount(8, 20), 8);
  EXPECT_EQ(LostAmount(8, 0), 0);
}

TEST_F(SugorokuRulesTest, ABoardNeedsARowForEachSquare) {
  const SugorokuBoardInfo row;
  EXPECT_TRUE(IsBoardPlayable(2, {&row, &row}));
  EXPECT_FALSE(IsBoardPlayable(3, {&row, &row}));
  // No squares and no rows match in number, yet that is no board.
  EXPECT_FALSE(IsBoardPlayable(0, {}));
}

TEST_F(SugorokuRulesTest, AResumedTurnGoesOnFromWhereThePieceStood) {
  SugorokuData data;
  data.Initialize();
  data.indexOfCurrentStandSquare = 14;
  // The flag, the second argument, decides first: without it there is no turn to resume.
  EXPECT_FALSE(RecordedTurn(data, false, 16)) << "idle";
  RecordTurn(data, 4);
  // The piece still stands on its departure square, so the whole face is left.
  EXPECT_EQ(RecordedTurn(data, true, 16)->stepsLeft, 4);
  // On 16 squares the way from 14 to 0 is 2 steps, which leaves 2 of the 4.
  data.indexOfCurrentStandSquare = 0;  // two squares on, past the start
  const Turn turn = *RecordedTurn(data, true, 16);
  EXPECT_EQ(turn.stepsLeft, 2);
  EXPECT_EQ(turn.departure, 14);
  data.indexOfCurrentStandSquare = 2;
  // From 14 to 2 is 4 steps. The turn still exists with none left, so that the landing can be
  // paid.
  EXPECT_EQ(RecordedTurn(data, true, 16)->stepsLeft, 0) << "landed, not yet paid";

  // A flag without a whole record is no turn.
  ClearTurn(data);
  EXPECT_FALSE(RecordedTurn(data, true, 16));
  data.currentDiceFaceNum = 3;
  // The squares run from 0 to 15, so 16 is no departure.
  data.indexOfDepartureSquare = 16;
  EXPECT_FALSE(RecordedTurn(data, true, 16));
  // From 10 round to 2 is 8 steps, more than the face of 3.
  data.indexOfDepartureSquare = 10;
  EXPECT_FALSE(RecordedTurn(data, true, 16)) << "gone further than the face";
}

TEST_F(SugorokuRulesTest, ATurnThatIsNotPlayedIsHandedBackInKind) {
  struct Case {
    const char* name;
    int cards, gems, payGems;
    bool byCard;
    int price;
    int cardsAfter, gemsAfter, payGemsAfter;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"cards", 5, 0, 0, true, 2, 5, 0, 0},
           {"free gems", 0, 30, 0, false, 10, 0, 30, 0},
           {"paid gems go back to the paid ones", 0, 30, 4, false, 10, 0, 30, 4},
       }) {
    ItemData items;
    items.AddDiceCard(22, c.cards);
    items.AddGem(c.gems);
    items.AddPayGem(c.payGems);
    SugorokuData data;
    data.Initialize();
    data.indexOfCurrentStandSquare = 3;
    // The payment is stored with the turn, which is how the refund later knows the kind and the
    // amount.
    RecordTurn(data, 4, c.byCard ? PayByDiceCard(items, 22, c.price) : PayByGem(items, c.price));
    // Cards and gems can share one sum because a case holds just one of the two. The first has 5 -
    // 2 = 3 left, the last 30 + 4 - 10 = 24.
    EXPECT_EQ(items.GetSizeOfDiceCard(22) + items.gem(), c.cards + c.gems + c.payGems - c.price) << c.name;

    const std::optional<Payment> refund = RefundTurn(data, items);
    ASSERT_TRUE(refund) << c.name;
    EXPECT_EQ(refund->amount, c.price) << c.name;
    EXPECT_EQ(items.GetSizeOfDiceCard(22), c.cardsAfter) << c.name;
    // The gem count includes the paid ones, so they are taken off to see the free gems.
    EXPECT_EQ(items.gem() - items.paygem(), c.gemsAfter) << c.name;
    EXPECT_EQ(items.paygem(), c.payGemsAfter) << c.name;
    EXPECT_FALSE(RecordedTurn(data, true, 16)) << c.name;
    // The first refund cleared the record, so a second finds nothing and the cards stay as they
    // were.
    EXPECT_FALSE(RefundTurn(data, items)) << c.name << ": handed back once";
    EXPECT_EQ(items.GetSizeOfDiceCard(22), c.cardsAfter) << c.name;
  }

  // A turn whose piece has left its square may have paid its passes already: it pays once, so its price
  // stays spent, whichever the reason it cannot go on (a board changed under it, a record gone too far).
  for (const int standsOn : {5, 15}) {
    ItemData items;
    items.AddDiceCard(22, 5);
    items.AddGem(30);
    SugorokuData data;
    data.Initialize();
    data.indexOfCurrentStandSquare = 3;
    RecordTurn(data, 4, PayByGem(items, 10));
    data.indexOfCurrentStandSquare = standsOn;
    EXPECT_FALSE(RefundTurn(data, items)) << standsOn;
    // The price of 10 is not returned to the 30, though the record is cleared.
    EXPECT_EQ(items.gem(), 20) << standsOn;
    EXPECT_FALSE(data.IsDiceFaceNumRecorded()) << standsOn << ": the turn is over all the same";
    EXPECT_FALSE(RecordedTurn(data, true, 16)) << standsOn;
  }

  // A turn saved before payments were kept, like a developer's turn, hands nothing back.
  ItemData items;
  SugorokuData data;
  data.Initialize();
  // No payment is passed, so the refund has nothing to return but still ends the turn.
  RecordTurn(data, 2);
  EXPECT_FALSE(RefundTurn(data, items));
  EXPECT_EQ(items.gem(), 0);
  EXPECT_FALSE(data.IsDiceFaceNumRecorded());
}

}  // namespace
