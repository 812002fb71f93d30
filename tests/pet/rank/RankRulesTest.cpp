/*
 * Tests climbing the ranks: the gauge a meal plan needs, the menus a rank opens, the step to the
 * next rank and the presents that come with it. The fixture starts from a freshly initialised save
 * holding one pet. Where exact thresholds matter, a test fills a local DefineManager with its own
 * rows, which must stay alive until the last check, since the rules read those rows without being
 * handed them.
 */
#include <gtest/gtest.h>

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "pet/rank/LevelManager.h"
#include "pet/rank/RankupFlow.h"
#include "pet/unlock/UnlockManager.h"

namespace {

class RankRules : public testing::Test {
protected:
  RankRules() {
    // Comes before the pet is added, so that the pet belongs to the fresh data.
    save.InitAllData();
    pet = save.chara().AddNewCharacter(true);
  }
  // Drops the singleton, so ranks and unlocks set here do not reach the next test.
  ~RankRules() override { SaveManager::ResetInstance(); }

  SaveManager& save = SaveManager::Instance();
  std::shared_ptr<OneCharaData> pet;
};

TEST_F(RankRules, TheGaugeLooksAheadOverTheMealsInStock) {
  DefineManager defines;
  defines.rankCondTable.rows = {{1, 1, {10, 20, 30, 40}, {3, 5, 8, 10}}};
  // Two meals count as eaten throughout. One in stock makes 3, the first step, so the gauge is 20.
  // Five make 7, short of 3 + 5 = 8, and six reach it, giving 30.
  save.chara().EatVorla({}, {});
  save.chara().EatVorla({}, {});
  const struct {
    Phase phase;
    int stocks, gauge;
  } cases[] = {{Phase::Yosho1, 0, 10},  {Phase::Yosho1, 1, 20},  {Phase::Yosho1, 5, 20},
               {Phase::Yosho1, 6, 30},  {Phase::Kessan, 30, 40}, {Phase::Sotsugyo, 0, 40},
               {Phase::Sotsugyo, 2, 40}};
  for (const auto [phase, stocks, gauge] : cases) {
    pet->SetPhase(ToInt(phase));
    save.item().vorlaStocks.assign(stocks, ParamType::L);
    EXPECT_EQ(LevelManager::GetCurrentRequireGuage(save.chara(), save.item()), gauge)
        << ToInt(phase) << " " << stocks;
  }
}

TEST_F(RankRules, AMenusPhaseCountsOnlyAtItsOwnRank) {
  DefineManager defines;
  defines.unlockTable.rows = {{MenuUnlockType::List, 5, Phase::Shishun}};
  // Rank 4 stays shut even in a late phase, rank 5 needs the phase as well, and rank 6 opens the
  // menu in whatever phase.
  const struct {
    int rank;
    Phase phase;
    bool isOpen;
  } cases[] = {{4, Phase::Kessan, false},
               {5, Phase::Yosho2, false},
               {5, Phase::Shishun, true},
               {6, Phase::Yosho1, true}};
  for (const auto [rank, phase, isOpen] : cases) {
    save.play().rankData.qorvRank = rank;
    pet->SetPhase(ToInt(phase));
    EXPECT_EQ(UnlockManager::IsUnlocked(MenuUnlockType::List, save.play()), isOpen) << rank;
  }
}

TEST_F(RankRules, TheLastRankNeedsNoConditionAndEndsTheLadder) {
  RankData& rank = save.play().rankData;
  rank.qorvRank = 12;
  EXPECT_FALSE(RankupFlow::IsRankUpDue(rank));
  rank.OnCharacterGrad();
  EXPECT_EQ(RankupFlow::RaiseRank(rank), 13);
  // Rising to 13 has already loaded the graduate count that rank 14 asks for.
  EXPECT_EQ(rank.leftover(), LevelManager::GetRankCond(14)->totalChara);

  // Starting two below the top with an empty condition allows exactly two rises. The second is due
  // although nobody has graduated in between.
  rank.qorvRank = DefineManager::MaxQorvRank - 2;
  rank.SetCondition({});
  for (int step = 0; step < 2; ++step) {
    ASSERT_TRUE(RankupFlow::IsRankUpDue(rank));
    RankupFlow::RaiseRank(rank);
  }
  EXPECT_FALSE(RankupFlow::IsRankUpDue(rank));
}

TEST_F(RankRules, PresentsHandOutEveryWordOnceButNoHook) {
  for (auto words = RankupFlow::SampleUnlockedVorlaSet(); !words.empty();
       words = RankupFlow::SampleUnlockedVorlaSet()) {
    ASSERT_LE(words.size(), 3u);
    // UnlockVorla must report a new unlock, so a word handed out twice fails here. Unlocking is
    // also what empties the pool and ends the loop.
    for (const Vorla* word : words) ASSERT_TRUE(save.flag().UnlockVorla(word->vorlaId));
  }
  for (const Vorla* word : Defines().vorlaTable.validRows())
    EXPECT_EQ(save.flag().IsVorlaUnlock(word->vorlaId), word->unlockType != QorvUnlockType::Hook)
        << word->vorlaId;
}

TEST_F(RankRules, FurnitureUnlockedEarlierIsNotAnnouncedAgain) {
  auto pieces = RankupFlow::GetUnlockedFurnitureInfo(2, save.flag());
  ASSERT_FALSE(pieces.empty());
  // Unlocks the last piece and then takes it off the expected list, so the rest must come back in
  // the same order.
  save.flag().UnlockFurniture(pieces.back()->id);
  pieces.pop_back();
  EXPECT_EQ(RankupFlow::GetUnlockedFurnitureInfo(2, save.flag()), pieces);
}

}  // namespace
