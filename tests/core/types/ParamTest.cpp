/*
 * Checks the five-axis parameter value, the type derived from it, and the names and phase order
 * that go with it. Expected values pin down rounding, ties and limits, so a small change in the
 * arithmetic shows up here.
 */
#include "core/types/Param.h"

#include <gtest/gtest.h>

#include "core/types/FlagType.h"
#include "core/types/Phase.h"
#include "core/types/StateType.h"

using enum ParamType;

TEST(Param, TypeFollowsHowCloseTheOtherAxesComeToTheLeader) {
  // Beside a leader of 10, a 7 still counts as level and a 6 drops out, which parts LDMYC from
  // LDMY.
  const std::pair<Param, ParamType> cases[] = {
      {{0, 0, 0, 0, 0}, LDMYC}, {{10, 7, 7, 7, 7}, LDMYC}, {{10, 7, 7, 7, 6}, LDMY},  {{7, 0, 10, 0, 7}, LMC},
      {{100, 83, 0, 0, 0}, LD}, {{10, 8, 2, 1, 0}, LLD},   {{64, 0, 0, 0, 100}, LCC}, {{0, 10, 5, 0, 0}, D},
      {{0, 0, 25, 100, 0}, YY}, {{100, 24, 0, 0, 0}, LLL},
  };
  for (const auto& [param, type] : cases) EXPECT_EQ(param.GetParamType(), type) << param.ToString();
}

TEST(Param, IsBuiltFromTheHighestMarkOfEachAxis) {
  EXPECT_EQ(Param(LLD), Param(2, 1, 0, 0, 0));
  EXPECT_EQ(Param(L2), Param(3, 0, 0, 0, 0));
}

TEST(Param, RoundsHalvesToEvenAndStopsAtZero) {
  Param param(1, 3, 5, 0, 2);
  // 0.5 becomes 0, 1.5 becomes 2 and 2.5 becomes 2.
  param.Mult(0.5f);
  EXPECT_EQ(param, Param(0, 2, 2, 0, 1));
  param.Add(Param(-1, -1, 0, 0, 7));
  EXPECT_EQ(param, Param(0, 1, 2, 0, 8));
  // The leader 8 is scaled to 10, so 2 becomes 2.5 and rounds to 2.
  EXPECT_EQ(param.Normalized(), Param(0, 1, 2, 0, 10));
  EXPECT_EQ(Param().Normalized(), Param());
  // Adding by type does not stop at zero, unlike adding another Param.
  param.Add(LD, -1);
  EXPECT_EQ(param.ToString(), "[-1, 0, 2, 0, 8]");
}

TEST(Param, TiesKeepAxisOrder) {
  const Param param(2, 5, 5, 0, 2);
  EXPECT_EQ(param.SortIndex(), (Param::Values{1, 2, 0, 4, 3}));
  EXPECT_EQ(param.GetMaxParamTypes(), (std::vector{D, M}));
  // The weights lift the last axis to 2 × 2.5 = 5, level with D and M, and the earliest axis wins.
  EXPECT_EQ(param.GetMaxParamType({1, 1, 1, 9, 2.5f}), D);
  EXPECT_EQ(param.GetValue(LD), 3.5f);
}

TEST(ParamType, CountsMarks) {
  EXPECT_EQ(Distance(L, LD), 2);
  EXPECT_EQ(Distance(LD, L), 1);
  EXPECT_EQ(ToIndex(LD), 2);
  EXPECT_EQ(ToIconString(LLD), "<sprite=0><sprite=0><sprite=1>");
}

TEST(Names, AreThoseThatTextKeysAndScenesEmbed) {
  EXPECT_EQ(fmt::format("{} {} {} {} {}", YM, DCY, MCL, DLC, MLD), "MY DYC LMC LDC LDM");
  EXPECT_EQ(EnumName(FlagType::UnlockedConfig), "UnlockedConfig");
  EXPECT_EQ(GetSceneName(StateType::Main), "01_Main");
}

TEST(Phase, FormsARing) {
  EXPECT_EQ(Prev(Phase::Yosho1), Phase::Sotsugyo);
  EXPECT_EQ(Next(Phase::Kessan), Phase::Sotsugyo);
  EXPECT_EQ(Next(Phase::Sotsugyo), Phase::Yosho1);
}
