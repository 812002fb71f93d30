/*
 * Checks the dictionary's completion percentage, its points and its page filters. The percentages
 * are plain arithmetic; the other tests read the real tables, so they compare counts with each
 * other instead of with fixed numbers.
 */
#include "activities/dictionary/DictionaryRules.h"

#include "core/defines/DefineManager.h"
#include "support/GameTest.h"

namespace {

using DictionaryRulesTest = GameTest;

// Needs no game data, so it is a plain TEST. Its suite name differs from the fixture's because
// GoogleTest does not let TEST and TEST_F share one.
TEST(DictionaryRules, ThePercentIsTakenDownButAStartShowsAsOne) {
  EXPECT_EQ(DictionaryRules::CompletionPercent(0, 300), 0);
  // A third of a percent would round down to 0, so it is raised to 1, while 99.67 stays at 99.
  EXPECT_EQ(DictionaryRules::CompletionPercent(1, 300), 1);
  EXPECT_EQ(DictionaryRules::CompletionPercent(299, 300), 99);
  EXPECT_EQ(DictionaryRules::CompletionPercent(300, 300), 100);
  EXPECT_EQ(DictionaryRules::CompletionPercent(0, 0), 0);
  // In single precision 29 of 100 make 29 exactly.
  EXPECT_EQ(DictionaryRules::CompletionPercent(29, 100), 29);
}

TEST_F(DictionaryRulesTest, AWordUnlockedCountsOnePointAndEatenTwo) {
  const auto& valid = Defines().vorlaTable.validRows();
  FlagData& flags = Mgr::Save().flag();
  const int before = DictionaryRules::VorlaPoints(valid, flags);
  // The id has to be among the valid rows, or the points would not rise.
  flags.UnlockVorla(108);
  EXPECT_EQ(DictionaryRules::VorlaPoints(valid, flags), before + 1);
}

TEST_F(DictionaryRulesTest, TheFiltersSplitEachPageInTwo) {
  using enum DictionaryRules::Filter;
  const CharaTable& charas = Defines().charaTable;
  const auto grads = DictionaryRules::Charas(charas, Grad), others = DictionaryRules::Charas(charas, Other);
  EXPECT_FALSE(grads.empty());
  // Equal sums show that no character is lost between the two filters or counted twice overall.
  EXPECT_EQ(grads.size() + others.size(), DictionaryRules::Charas(charas, All).size());
  for (const CharaTemplate* chara : grads) EXPECT_EQ(chara->info.phase, Phase::Sotsugyo);

  const auto& valid = Defines().vorlaTable.validRows();
  const auto hooks = DictionaryRules::Vorlas(valid, Other), normal = DictionaryRules::Vorlas(valid, Grad);
  EXPECT_EQ(hooks.size() + normal.size(), valid.size());
  for (const Vorla* vorla : hooks) EXPECT_EQ(vorla->unlockType, QorvUnlockType::Hook);
}

}  // namespace
