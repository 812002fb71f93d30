/*
 * Checks small helpers for strings, numbers, collections, rotations and node layout, mainly at
 * inputs where the plain language operation would give another answer.
 */
#include <map>

#include "core/types/OrderedSet.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/GenericUtils.h"
#include "core/util/NodeExtensions.h"
#include "core/util/QuaternionExtensions.h"
#include "core/util/StringExtensions.h"
#include "support/EngineTest.h"

TEST(StringExtensions, WorkOnCharactersNotOnBytes) {
  EXPECT_EQ(GetByteCount("Aｱあ🐣"), 8);
  // Each kana counts as two here, so a limit of 5 keeps two of them and never half of the third.
  EXPECT_EQ(SubstringInByte("あいう", 5), "あい");
  EXPECT_EQ(SubstringInByte("あa", 1), "");
  EXPECT_EQ(RemoveWhitespace(" A\u3000B\t\nC"), "ABC");
  EXPECT_TRUE(IsSubsequence("ace", "abcde"));
  EXPECT_FALSE(IsSubsequence("aec", "abcde"));
  EXPECT_FALSE(IsSubsequence("あ", "いも"));  // Its bytes are there, in order.
}

TEST(GenericUtils, RoundsWrapsRenamesAndSorts) {
  EXPECT_EQ(GenericUtils::MidRound(-2.5f), -3);
  // The result takes the sign of the divisor, whereas the % operator would give -1.
  EXPECT_EQ(GenericUtils::mod(-1, 5), 4);
  EXPECT_EQ(GenericUtils::fmod(-0.5f, 2), 1.5f);
  EXPECT_EQ(GenericUtils::ToSnakeCase("SaveFileBroken aBC ABc"), "save_file_broken a_bc abc");

  std::vector numbers = {30, 11, 20, 10};
  // 11 and 10 share the sort key 1 and must keep their input order, so the sort has to be stable.
  GenericUtils::InsertSort(numbers, [](int number) { return number / 10; });
  EXPECT_EQ(ArrayToString(numbers), "[11, 10, 20, 30]");
}

TEST(CollectionExtensions, PrintAndLookUpWithoutChangingAnything) {
  const std::map<std::string, int> ages = {{"a", 1}, {"b", 2}};
  EXPECT_EQ(GetOrDefault(ages, "c", 7), 7);
  EXPECT_EQ(DictionaryToString(ages), "{'a': 1, 'b': 2}");
  // The set prints in insertion order, not sorted.
  EXPECT_EQ(ArrayToString(OrderedSet<std::string>{"b", "a"}), R"(["b", "a"])");
  EXPECT_THROW(Choice(OrderedSet<int>()), std::out_of_range);
}

TEST(QuaternionExtensions, APowerScalesTheAngle) {
  EXPECT_NEAR(ToEuler(Pow(FromEuler({0, 80, 0}), 0.5f)).y, 40, 0.01f);
  EXPECT_EQ(Pow(NoRotation, 3), NoRotation);
}

using NodeExtensionsTest = EngineTest;

TEST_F(NodeExtensionsTest, MovingAnEdgeLeavesTheOthers) {
  scene.SetSize({200, 100});
  Node& panel = scene.AddChild("panel");
  panel.SetPivot({0.25f, 1});
  panel.Stretch();
  SetRight(panel, -10);
  SetBottom(panel, 30);
  // Position plus rect gives edges in the parent's space, whatever the pivot. The parent spans
  // -100 to 100 and -50 to 50, so the right edge lands at 90 and the bottom at -20.
  EXPECT_EQ(Vec2(panel.localPosition()) + panel.rect().min, Vec2(-100, -20));
  EXPECT_EQ(Vec2(panel.localPosition()) + panel.rect().max, Vec2(90, 50));
}
