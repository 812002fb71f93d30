/*
 * Tests how a pet's next character is picked and how that evolution reaches the save. The draw and
 * the timed weights are checked by passing hand-built CharaInfo rows straight to EvolveTable, so
 * those cases spell out their own inputs. The last case goes through EvolutionRecord::Evolve
 * instead, which works on the global save and therefore needs a pet stored there first.
 */
#include <gmock/gmock.h>
#include "pet/evolve/EvolutionRecord.h"
#include "pet/evolve/EvolveTable.h"

#include "support/GameTest.h"

namespace {

using EvolutionTest = GameTest;

TEST_F(EvolutionTest, EqualsShareTheDrawByWeight) {
  // With 9 points of L and none of C, the two L rows tie and far drops out, although its weight of
  // 100 would swamp them.
  const CharaInfo often{.key = "often", .type = ParamType::L, .weight = 3},
      seldom{.key = "seldom", .type = ParamType::L, .weight = 1},
      far{.key = "far", .type = ParamType::C, .weight = 100};
  std::map<std::string, int> counts;
  for (int i = 0; i < 2000; ++i)
    ++counts[EvolveTable::GetNextKeyBasic({&often, &seldom, &far}, {}, {9, 0, 0, 0, 0})];
  // Weights 3 and 1 give often 3/4 of 2000 draws, or 1500. The standard deviation is about 19, so
  // a margin of 80 is some four deviations and a chance failure is rare.
  EXPECT_NEAR(counts["often"], 1500, 80);
  EXPECT_EQ(counts["far"], 0);
}

TEST_F(EvolutionTest, APetThatMeetsNoRequirementStillEvolves) {
  // The pet's parameters are zero against a required 99, yet the sole candidate must still come
  // back, not an empty key.
  const CharaInfo picky{
      .key = "picky", .type = ParamType::L, .reqType = ParamType::L, .reqVal = 99, .weight = 1};
  EXPECT_EQ(EvolveTable::GetNextKeyBasic({&picky}, {}, {}), "picky");
}

TEST_F(EvolutionTest, TheRaisedWeightHoldsFromStartToEndOnceTheTimeIsKnown) {
  const CharaInfo chara{.weight = 1,
                        .weightUpStartDateStr = "2026-10-01 00:00:00",
                        .weightUpEndDateStr = "2026-10-08 00:00:00",
                        .upWeight = 5};
  const DateTime start = chara.WeightUpStartDate(), end = chara.WeightUpEndDate();
  // Both ends belong to the window: the end itself still gives 5 and one minute later gives 1.
  // Without a known time the plain weight applies.
  const std::pair<std::optional<DateTime>, float> cases[] = {
      {std::nullopt, 1}, {start.AddMinutes(-1), 1}, {start, 5}, {end, 5}, {end.AddMinutes(1), 1}};
  for (const auto& [now, weight] : cases) EXPECT_EQ(EvolveTable::WeightAt(chara, now), weight);
}

TEST_F(EvolutionTest, AWindowWithoutItsYearComesRoundEveryYearEvenOverTheNewYear) {
  // Winter starts in a later month than it ends, so it must wrap: 15 January 2031 is inside and
  // July outside. Its end on 29 February must also work in 2027, where 28 February is the last day
  // inside and 1 March is outside.
  const CharaInfo winter{.weight = 1,
                         .weightUpStartDateStr = "--12-01T00:00:00",
                         .weightUpEndDateStr = "--02-29T23:59:59",
                         .upWeight = 5},
      spring{.weight = 1,
             .weightUpStartDateStr = "--03-20T00:00:00",
             .weightUpEndDateStr = "--04-15T23:59:59",
             .upWeight = 5};
  const std::tuple<const CharaInfo*, DateTime, float> cases[] = {
      {&winter, DateTime(2026, 11, 30, 23, 59), 1}, {&winter, DateTime(2026, 12, 1), 5},
      {&winter, DateTime(2031, 1, 15), 5},          {&winter, DateTime(2027, 2, 28, 23, 59), 5},
      {&winter, DateTime(2027, 3, 1), 1},           {&winter, DateTime(2028, 7, 1), 1},
      {&spring, DateTime(2040, 3, 19, 23), 1},      {&spring, DateTime(2040, 3, 20), 5},
      {&spring, DateTime(2029, 4, 15, 23, 59), 5},  {&spring, DateTime(2029, 4, 16), 1}};
  for (const auto& [chara, now, weight] : cases)
    EXPECT_EQ(EvolveTable::WeightAt(*chara, now), weight)
        << chara->weightUpStartDateStr << " at " << now.ToIso();
}

TEST_F(EvolutionTest, TheLastEvolutionIsSavedAndCountsTowardsTheRank) {
  const auto pet = Mgr::Save().chara().AddNewCharacter(true);
  pet->SetPhase(ToInt(Phase::Kessan));
  pet->SetCurrentCharacterKey("04_L");
  pet->param = {30, 10, 0, 0, 0};  // Two marks of love, which only 05_LL has.
  const int graduationsLeft = Mgr::Save().play().rankData.leftover();
  Mgr::Save().SaveAllData();

  EvolutionRecord::Evolve();

  // Dropping the instance makes the checks read stored data; the old pet pointer would show just
  // what was in memory.
  SaveManager::ResetInstance();
  SaveManager& save = Mgr::Save();
  EXPECT_EQ(save.state().currentState, StateType::Evolve);
  EXPECT_TRUE(save.state().evolve.isNew);
  EXPECT_EQ(save.chara().mainCharaData()->currentCharacterKey(), "05_LL");
  EXPECT_TRUE(save.flag().IsCharaUnlock("05_LL"));
  EXPECT_EQ(save.play().rankData.leftover(), graduationsLeft - 1);
}

}  // namespace
