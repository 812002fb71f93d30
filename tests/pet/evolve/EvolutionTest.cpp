#include <gmock/gmock.h>
#include "pet/evolve/EvolutionRecord.h"
#include "pet/evolve/EvolveTable.h"

#include "support/GameTest.h"

namespace {

using EvolutionTest = GameTest;

TEST_F(EvolutionTest, EqualsShareTheDrawByWeight) {
  const CharaInfo often{.key = "often", .type = ParamType::L, .weight = 3},
      seldom{.key = "seldom", .type = ParamType::L, .weight = 1},
      far{.key = "far", .type = ParamType::C, .weight = 100};
  std::map<std::string, int> counts;
  for (int i = 0; i < 2000; ++i)
    ++counts[EvolveTable::GetNextKeyBasic({&often, &seldom, &far}, {}, {9, 0, 0, 0, 0})];
  EXPECT_NEAR(counts["often"], 1500, 80);
  EXPECT_EQ(counts["far"], 0);
}

TEST_F(EvolutionTest, APetThatMeetsNoRequirementStillEvolves) {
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
  const std::pair<std::optional<DateTime>, float> cases[] = {
      {std::nullopt, 1}, {start.AddMinutes(-1), 1}, {start, 5}, {end, 5}, {end.AddMinutes(1), 1}};
  for (const auto& [now, weight] : cases) EXPECT_EQ(EvolveTable::WeightAt(chara, now), weight);
}

TEST_F(EvolutionTest, TheLastEvolutionIsSavedAndCountsTowardsTheRank) {
  const auto pet = Mgr::Save().chara().AddNewCharacter(true);
  pet->SetPhase(ToInt(Phase::Kessan));
  pet->SetCurrentCharacterKey("04_L");
  pet->param = {30, 10, 0, 0, 0};  // Two marks of love, which only 05_LL has.
  const int graduationsLeft = Mgr::Save().play().rankData.leftover();
  Mgr::Save().SaveAllData();

  EvolutionRecord::Evolve();

  SaveManager::ResetInstance();
  SaveManager& save = Mgr::Save();
  EXPECT_EQ(save.state().currentState, StateType::Evolve);
  EXPECT_TRUE(save.state().evolve.isNew);
  EXPECT_EQ(save.chara().mainCharaData()->currentCharacterKey(), "05_LL");
  EXPECT_TRUE(save.flag().IsCharaUnlock("05_LL"));
  EXPECT_EQ(save.play().rankData.leftover(), graduationsLeft - 1);
}

}  // namespace
