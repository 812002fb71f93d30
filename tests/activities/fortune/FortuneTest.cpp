/*
 * Checks the fortune sets from the odds shown to the prizes paid for. A Fortune is built from the
 * definitions, and CheckCandidates must then mark what the player already owns before anything is
 * sampled. FortuneRules covers odds, the guarantee and which sets are on offer; FortuneDraws
 * covers a paid draw, in the order PlanPayment, Pay, Draw and Refund. Draw counts, currencies and
 * unlocks are kept in the save, so one step of a test sees what the step before it left there.
 */
#include "activities/fortune/Fortune.h"

#include "activities/fortune/FortuneDraws.h"
#include "activities/fortune/FortuneManager.h"
#include "core/save/SaveJournal.h"
#include "support/GameTest.h"

namespace {

class Fortunes : public GameTest {
protected:
  SaveManager& save = Mgr::Save();
  // A copy, so the rows that a test adds, replaces or erases do not reach the shared definitions.
  FortuneDefines defines = Defines().fortune;

  /// A set 7 with 10, 5, 4 and 1 prizes of gifts, and weights 60/30/9/1; `ultra` is the ultra-rare's reward.
  void MakeSet(int guaranteedTimes, RewardType ultra = RewardType::Furniture, int ultraId = 55) {
    FortuneInfo info{.fortuneSetId = 7,
                     .weights = {60, 30, 9, 1},
                     .priceType = PriceType::Coin,
                     .price = 100,
                     .guaranteedTimes = guaranteedTimes};
    defines.fortuneTable.rows.push_back(info);
    // The index runs on through the rarities, 0 to 18, and the ultra-rare comes last with 19.
    // Tests rely on this order when they take contents[0] as a normal prize and contents.back() as
    // the ultra-rare.
    int index = 0;
    for (const auto [rarity, count] :
         {std::pair{Rarity::Normal, 10}, {Rarity::Rare, 5}, {Rarity::SuperRare, 4}}) {
      for (int i = 0; i < count; ++i) AddPrize(rarity, RewardType::Coin, -1, index++);
    }
    AddPrize(Rarity::UltraRare, ultra, ultraId, index);
  }

  void AddPrize(Rarity rarity, RewardType type, int id, int index, int setId = 7) {
    FortuneContent prize;
    prize.fortuneSetId = setId;
    prize.index = index;
    prize.rarityType = rarity;
    prize.rewardType = type;
    prize.rewardId = id;
    prize.value = 1;
    defines.fortuneContentTable.rows.push_back(prize);
  }

  // Event 4 stands in for the held event, and -1 means that none is on.
  FortuneHoldings Holdings(bool isEventHeld = false) {
    return {save.flag(), save.item(), Defines().furniture, isEventHeld, isEventHeld ? 4 : -1};
  }

  // CheckCandidates has to be called again whenever a test changes the prizes or what the player
  // owns, since the Fortune keeps its earlier result.
  Fortune Ready() {
    Fortune fortune(7, defines);
    fortune.CheckCandidates(Holdings());
    return fortune;
  }
};

// A rarity weighs its weight times its number of prizes: 60 × 10 = 600, 30 × 5 = 150, 9 × 4 = 36
// and 1 × 1 = 1, together 787. Normal is then 600 / 787 = 76.2%, and each of its ten prizes gets a
// tenth of that.
TEST_F(Fortunes, ShownChancesWeighTheCountOfPrizesAndSplitAmongCandidates) {
  MakeSet(-1);
  Fortune fortune = Ready();
  EXPECT_EQ(FortuneRules::ProbabilityText(fortune.probabilityOfRarityAppearing[0]), "76.2%");
  EXPECT_EQ(FortuneRules::ProbabilityText(fortune.probabilityOfRarityAppearing[1]), "19.1%");
  EXPECT_EQ(FortuneRules::ProbabilityText(fortune.probabilityOfRarityAppearing[2]), "4.6%");
  EXPECT_EQ(FortuneRules::ProbabilityText(fortune.probabilityOfRarityAppearing[3]), "0.1%");
  EXPECT_FLOAT_EQ(fortune.contents[0].probability, 600.0f / 787 * 100 / 10);

  // Winning the only ultra-rare leaves its figures fixed and its prize at 0, not a division by zero.
  save.flag().UnlockFurniture(55);
  fortune.CheckCandidates(Holdings());
  EXPECT_EQ(FortuneRules::ProbabilityText(fortune.probabilityOfRarityAppearing[3]), "0.1%");
  EXPECT_EQ(fortune.contents.back().probText, "0.0%");
  // The shown figure stays at 0.1%, but sampling must pass over a rarity that has no prize left to
  // win.
  for (int i = 0; i < 200; ++i) EXPECT_NE(fortune.SampleRarity(), Rarity::UltraRare);
}

TEST_F(Fortunes, OwnershipFollowsEachKindOfPrize) {
  const FurnitureInfo* wallpaper = nullptr;
  for (const FurnitureInfo& row : Defines().furniture.infoTable) {
    // The wallpaper must not be unlocked yet, so that the answer below is turned by adding the
    // item and not by an unlock flag.
    if (row.isWallPaper() && !save.flag().IsFurnitureUnlock(row.id)) wallpaper = &row;
  }
  ASSERT_TRUE(wallpaper);
  FortuneContent paper;
  paper.rewardType = RewardType::Furniture;
  paper.rewardId = wallpaper->id;
  EXPECT_FALSE(Fortune::IsPossessed(paper, Holdings()));
  save.item().AddFurniture(wallpaper->id);
  EXPECT_TRUE(Fortune::IsPossessed(paper, Holdings()));

  FortuneContent ticket;
  ticket.rewardType = RewardType::EventTicket;
  ticket.rewardId = -1;
  // While no event is held its ticket counts as owned, which keeps it from being won when it would
  // be of no use. Coins have no such condition and can be won again.
  EXPECT_TRUE(Fortune::IsPossessed(ticket, Holdings(/*isEventHeld=*/false)));
  EXPECT_FALSE(Fortune::IsPossessed(ticket, Holdings(/*isEventHeld=*/true)));
  ticket.rewardType = RewardType::Coin;
  EXPECT_FALSE(Fortune::IsPossessed(ticket, Holdings()));
}

TEST_F(Fortunes, TheGuaranteeGivesAnUnownedUltraRareOnItsDrawAndWaitsWhileNoneIsLeft) {
  MakeSet(10);
  Fortune fortune = Ready();
  for (int draw = 1; draw <= 9; ++draw) {
    FortuneRules::Sample(fortune, defines, save.cached(), Holdings());
    EXPECT_EQ(save.cached().GetDrawTimesForUltraRare(7), draw);
  }
  // Nine of the ten draws are used, so the next one is the guaranteed one. It gives the ultra-rare
  // and sets the count back to 0.
  EXPECT_EQ(FortuneRules::GuaranteeRemaining(fortune, save.cached()), 1);
  EXPECT_EQ(FortuneRules::Sample(fortune, defines, save.cached(), Holdings()).content.rarityType,
            Rarity::UltraRare);
  EXPECT_EQ(save.cached().GetDrawTimesForUltraRare(7), 0);

  // With the ultra-rare owned, the count grows past the mark; the first draw after it is lost again gives it.
  save.flag().UnlockFurniture(55);
  fortune.CheckCandidates(Holdings());
  // With no ultra-rare left to win there is nothing to promise, so the answer is empty rather than
  // a number.
  EXPECT_EQ(FortuneRules::GuaranteeRemaining(fortune, save.cached()), std::nullopt);
  for (int draw = 0; draw < 12; ++draw) FortuneRules::Sample(fortune, defines, save.cached(), Holdings());
  EXPECT_EQ(save.cached().GetDrawTimesForUltraRare(7), 12);
  // A new reward id makes the last prize unowned again. The count stands at 12, already past 10,
  // so the guarantee has to ask for at least the mark; a test for exactly 10 would miss it.
  fortune.contents.back().rewardId = 56;
  fortune.CheckCandidates(Holdings());
  EXPECT_EQ(FortuneRules::Sample(fortune, defines, save.cached(), Holdings()).content.rewardId, 56);
}

TEST_F(Fortunes, NoGuaranteeStillCountsAndASetWithoutUltraRaresNever) {
  MakeSet(-1);
  Fortune fortune = Ready();
  for (int draw = 0; draw < 30; ++draw) FortuneRules::Sample(fortune, defines, save.cached(), Holdings());
  // The -1 switches the guarantee off, but the draws are still counted.
  EXPECT_EQ(save.cached().GetDrawTimesForUltraRare(7), 30);

  // The prizes are erased before the bonus set is built, because a Fortune takes its contents from
  // the definitions when it is made.
  std::erase_if(defines.fortuneContentTable.rows, [](const FortuneContent& prize) {
    return prize.fortuneSetId == FortuneInfo::BonusSetId && prize.rarityType == Rarity::UltraRare;
  });
  Fortune bonus(FortuneInfo::BonusSetId, defines);
  bonus.CheckCandidates(Holdings());
  ASSERT_FALSE(bonus.HasPrizesOf(Rarity::UltraRare));
  FortuneRules::Sample(bonus, defines, save.cached(), Holdings());
  // Not even an entry with 0 may appear for a set that has no ultra-rare to count towards.
  EXPECT_FALSE(save.cached().fortuneNoneGuaranteeUltraRareTimes.contains(FortuneInfo::BonusSetId));
}

TEST_F(Fortunes, BelowRankThreeOnlyTheStandardSetIsOfferedAndPeriodsIncludeBothEnds) {
  const DateTime now(2027, 3, 1, 12, 0, 0);
  defines.fortuneHoldInfoTable.rows = {};
  FortuneHoldInfo standard, lucky;
  standard.fortuneSetId = 0;
  lucky.fortuneSetId = 23;
  // Start and end are the same second, so the set is on offer at that one moment only if both ends
  // count.
  lucky.startDateStr = "2027-03-01 12:00:00";
  lucky.endDateStr = "2027-03-01 12:00:00";
  defines.fortuneHoldInfoTable.rows = {lucky, standard};
  const auto ids = [&](int rank, DateTime at) {
    std::vector<int> offered;
    for (const auto& fortune : FortuneRules::CurrentFortunes(defines, at, rank, Holdings()))
      offered.push_back(fortune->id());
    return offered;
  };
  EXPECT_EQ(ids(2, now), std::vector<int>{0});
  // The offered sets keep the order of the table, so 23 comes before the standard set.
  EXPECT_EQ(ids(3, now), (std::vector<int>{23, 0}));
  EXPECT_EQ(ids(3, now.AddSeconds(1)), std::vector<int>{0});

  // An event's set, on offer for good, waits for its event.
  FortuneHoldInfo summer;
  summer.fortuneSetId = 23;
  // The event id matches the 4 that Holdings gives while an event is held. The helper above passes
  // no held event, so there the set stays away even though it has no dates.
  summer.eventId = 4;
  defines.fortuneHoldInfoTable.rows = {summer, standard};
  std::vector<int> offered;
  for (const auto& fortune : FortuneRules::CurrentFortunes(defines, now, 3, Holdings(/*isEventHeld=*/true)))
    offered.push_back(fortune->id());
  EXPECT_EQ(offered, (std::vector<int>{23, 0}));
  EXPECT_EQ(ids(3, now), std::vector<int>{0});
}

TEST_F(Fortunes, AdReuseTimesAndTheCarouselWrap) {
  using FortuneRules::NextAdReuseTime;
  const DateTime day(2027, 5, 10);
  // Ads come back at 8:00 and 20:00, and the answer is strictly later than the time asked: 8:00
  // sharp gives 20:00, and 20:00 gives 8:00 on the next day, written as hour 32. Where the next
  // day would pass the last date there is, the result stops at DateTime::Max.
  EXPECT_EQ(NextAdReuseTime(day.AddMinutes(7 * 60 + 59)), day.AddHours(8));
  EXPECT_EQ(NextAdReuseTime(day.AddHours(8)), day.AddHours(20));
  EXPECT_EQ(NextAdReuseTime(day.AddMinutes(19 * 60 + 59)), day.AddHours(20));
  EXPECT_EQ(NextAdReuseTime(day.AddHours(20)), day.AddHours(32));
  EXPECT_EQ(NextAdReuseTime(DateTime(9999, 12, 31, 21, 0, 0)), DateTime::Max());
  EXPECT_EQ(NextAdReuseTime(DateTime()), DateTime().AddHours(8));

  // One step before the first gives the last, and one step past the last gives the first. A size
  // of 0 must give 0, as a remainder by zero is undefined.
  for (const auto [i, size, wrapped] : {std::tuple{-1, 3, 2}, {3, 3, 0}, {1, 3, 1}, {-1, 1, 0}, {5, 0, 0}})
    EXPECT_EQ(FortuneRules::CircularIndex(i, size), wrapped) << i << " of " << size;
}

// Sets up the set without a guarantee and marks the free first draw as used, so that PlanPayment
// has to look at the player's money.
class FortuneDrawing : public Fortunes {
protected:
  void SetUp() override {
    MakeSet(-1);
    save.flag().SetFlagOn(FlagType::DrawFirstFortune);
  }
};

TEST_F(FortuneDrawing, CoinsShortAreMadeUpWithGemsAndOnlyTheDrawsMadeArePaid) {
  Fortune fortune = Ready();
  fortune.info.price = 1000;
  save.inplay().coin = 900;
  FortuneDraws::Plan plan = FortuneDraws::PlanPayment(fortune, false, 1, save);
  EXPECT_EQ(plan.payment, FortuneDraws::Payment::Short);
  EXPECT_EQ(plan.topUpGems, 1);  // 100 coins at 200 a gem, rounded up
  save.item().SetGem(5);
  // The plan reports Short but still names the gems that would close the gap. The payment is
  // switched by hand here, and Pay then takes the 900 coins and one of the five gems.
  plan.payment = FortuneDraws::Payment::CoinsAndGems;
  FortuneDraws::Pay(fortune, plan, save);
  EXPECT_EQ(save.inplay().coin, 0);
  EXPECT_EQ(save.item().gem(), 4);
}

TEST_F(FortuneDrawing, ThePriceIsTakenBeforeThePrizesSoACoinPrizeCannotPayForItsOwnDraw) {
  Fortune fortune = Ready();
  for (FortunePrize& prize : fortune.contents) {
    prize.rewardType = RewardType::Coin;
    prize.rewardId = -1;
    prize.value = 5000;
  }
  fortune.info.price = 1000;
  fortune.CheckCandidates(Holdings());
  save.inplay().coin = 900;
  // Short now, and still short however rich the draw would make the player.
  EXPECT_EQ(FortuneDraws::PlanPayment(fortune, false, 1, save).payment, FortuneDraws::Payment::Short);
  save.inplay().coin = 1000;
  const FortuneDraws::Plan plan = FortuneDraws::PlanPayment(fortune, false, 1, save);
  ASSERT_EQ(plan.payment, FortuneDraws::Payment::Coins);
  const FortuneDraws::Receipt taken = FortuneDraws::Pay(fortune, plan, save);
  EXPECT_EQ(save.inplay().coin, 0);
  FortuneDraws::Draw(fortune, 1, save);
  // The one draw paid for was made, so nothing goes back. The receipt returned is the final cost
  // of 1000, and the purse holds just the 5000 that were won.
  EXPECT_EQ(FortuneDraws::Refund(fortune, plan, taken, 1, save).coins, 1000);
  EXPECT_EQ(save.inplay().coin, 5000);
}

TEST_F(FortuneDrawing, ASetThatRunsOutStopsTheSevenDraw) {
  Fortune fortune = Ready();
  // All prizes become the same vorla, so the first win makes the whole set owned. Draw must look
  // at the candidates again after a win, and so it stops after one of seven.
  for (FortunePrize& prize : fortune.contents) {
    prize.rewardType = RewardType::HookVorla;
    prize.rewardId = 901;
  }
  fortune.CheckCandidates(Holdings());
  const auto results = FortuneDraws::Draw(fortune, 7, save);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_TRUE(fortune.IsAllPossessed());
  EXPECT_EQ(save.play().mission.numberOfFortuneDraw, 1);
  // What the six draws it could not give cost goes back, in the currency it was paid in.
  struct Case {
    FortuneDraws::Plan plan;
    // The gems are the total and include the paid ones. In the second case 400 are free and 300
    // paid; after the refund the one draw has cost 100 of the paid gems, and the 400 free ones are
    // back.
    int coins, gems, paidGems, tickets;
    int coinsAfter, gemsAfter, paidGemsAfter, ticketsAfter;
  };
  for (const auto& [plan, coins, gems, paidGems, tickets, coinsAfter, gemsAfter, paidGemsAfter,
                    ticketsAfter] :
       {Case{{FortuneDraws::Payment::Coins, 7}, 700, 0, 0, 0, 600, 0, 0, 0},
        Case{{FortuneDraws::Payment::Gems, 7}, 0, 700, 300, 0, 0, 600, 200, 0},
        Case{{FortuneDraws::Payment::Tickets, 7}, 0, 0, 0, 8, 0, 0, 0, 7},
        // 300 coins and 2 gems for 700; one draw wanted only 100 of the coins.
        Case{{FortuneDraws::Payment::CoinsAndGems, 7, 2}, 300, 5, 0, 0, 200, 5, 0, 0}}) {
    save.inplay().coin = coins;
    save.item().SetGem(gems - paidGems);
    // Spending takes paid gems first, so this uses up those the last case left before its own are
    // added. The Gems case leaves 200, which would otherwise spoil the next one.
    save.item().ConsumeGem(save.item().paygem());
    save.item().AddPayGem(paidGems);
    save.item().sizeOfFortuneTicket = tickets;
    fortune.info.price = 100;
    const FortuneDraws::Receipt taken = FortuneDraws::Pay(fortune, plan, save);
    // The draws that count here are those made above, one of seven, so six sevenths of a plain
    // price go back.
    FortuneDraws::Refund(fortune, plan, taken, std::ssize(results), save);
    EXPECT_EQ(save.inplay().coin, coinsAfter) << static_cast<int>(plan.payment);
    EXPECT_EQ(save.item().gem(), gemsAfter) << static_cast<int>(plan.payment);
    EXPECT_EQ(save.item().paygem(), paidGemsAfter) << static_cast<int>(plan.payment);
    EXPECT_EQ(save.item().sizeOfFortuneTicket, ticketsAfter) << static_cast<int>(plan.payment);
  }

  // The bonus then stands second: it is known by its mark, and its rarity makes no headline.
  auto lineUp = results;
  const auto bonus = FortuneDraws::DrawBonus(*Mgr::Fortune().bonusFortune, save);
  ASSERT_TRUE(bonus);
  EXPECT_TRUE(bonus->isBonus);
  EXPECT_FALSE(lineUp.front().isBonus);
  lineUp.push_back(*bonus);
  // The bonus gets the highest rarity, so it would set the headline if GetMaxRarity did not pass
  // over it.
  lineUp.back().fortuneRarityInfo.rarity = Rarity::UltraRare;
  EXPECT_EQ(FortuneRules::GetMaxRarity(lineUp), lineUp.front().rarity());
}

TEST_F(FortuneDrawing, TheFirstDrawOfTheStandardSetIsFreeOnceWhateverItAsks) {
  save.flag().SetFlagOff(FlagType::DrawFirstFortune);
  save.item().sizeOfFortuneTicket = 9;
  Fortune standard(FortuneInfo::StandardSetId, defines);
  standard.CheckCandidates(Holdings());
  FortuneDraws::Plan plan = FortuneDraws::PlanPayment(standard, /*useTicket=*/true, 7, save);
  // The free draw goes before the ticket that was asked for, even for seven draws at once, and the
  // nine tickets stay. After Pay the same request costs tickets, and ten draws are more than nine
  // tickets can cover.
  EXPECT_EQ(plan.payment, FortuneDraws::Payment::Free);
  FortuneDraws::Pay(standard, plan, save);
  EXPECT_EQ(save.item().sizeOfFortuneTicket, 9);
  EXPECT_EQ(FortuneDraws::PlanPayment(standard, true, 7, save).payment, FortuneDraws::Payment::Tickets);
  EXPECT_EQ(FortuneDraws::PlanPayment(standard, true, 10, save).payment, FortuneDraws::Payment::Short);
}

TEST_F(FortuneDrawing, TheLuckyDipCountsForTheDailyMissionAndEveryFileIsSavedTogether) {
  Fortune dip(FortuneInfo::HodgepodgeSetId, defines);
  dip.CheckCandidates(Holdings());
  FortuneDraws::Draw(dip, 7, save);
  EXPECT_EQ(save.cached().dailyMission.hodgepodgeFortune, 7);
  EXPECT_EQ(save.play().mission.numberOfFortuneDraw, 7);
  const auto bonus = FortuneDraws::DrawBonus(*Mgr::Fortune().bonusFortune, save);
  ASSERT_TRUE(bonus);
  // The bonus draw is a gift and does not move the count of draws.
  EXPECT_EQ(save.play().mission.numberOfFortuneDraw, 7);
}

TEST_F(FortuneDrawing, AnUnlockIsNewWhenItWasLockedBeforeTheDraw) {
  FortuneContent unlock;
  unlock.rewardType = RewardType::FurnitureUnlock;
  unlock.rewardId = 55;
  // By the time this is asked the draw may have set the unlock flag itself, so the caller has to
  // say how it stood before.
  EXPECT_TRUE(FortuneRules::IsNewItem(unlock, Holdings(), /*wasUnlockedBefore=*/false));
  EXPECT_FALSE(FortuneRules::IsNewItem(unlock, Holdings(), /*wasUnlockedBefore=*/true));
  unlock.rewardType = RewardType::Furniture;
  save.item().AddFurniture(55);
  // Furniture goes by the number owned after the prize was added: one piece is new, a second is
  // not. The last argument is false both times and does not decide it.
  EXPECT_TRUE(FortuneRules::IsNewItem(unlock, Holdings(), false));
  save.item().AddFurniture(55);
  EXPECT_FALSE(FortuneRules::IsNewItem(unlock, Holdings(), false));
}

}  // namespace
