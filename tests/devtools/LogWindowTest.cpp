/*
 * Checks the on-screen log: how old text is cut to a length, and how new messages are coloured,
 * stacked and bounded.
 */
#include "devtools/aids/LogDebugger.h"
#include "support/EngineTest.h"

namespace {

using LogWindowTest = EngineTest;

TEST(LogWindowCutTest, KeepsUtf16UnitsAndNeverSplitsATag) {
  struct Case {
    std::string old;
    int units;
    std::string kept;
  };
  // The opening tag takes 11 units after the 3 of "ok\n". A limit of 8 falls inside it and drops
  // it whole, while 16 leaves room for "ba". A closing tag that is cut off is not put back.
  const std::vector<Case> cases = {
      {"abcdef", 4, "abcd"},
      {"abc", 5, "abc"},
      // A character outside the basic plane is two units, and is not split.
      {"a\U0001F600b", 2, "a"},
      {"a\U0001F600b", 3, "a\U0001F600"},
      {"日本語", 2, "日本"},
      {"ok\n<color=red>bad</color>", 8, "ok\n"},
      {"ok\n<color=red>bad</color>", 16, "ok\n<color=red>ba"},
      {"<color=red>bad</color>", 17, "<color=red>bad"},
      {"x <lt>y", 4, "x "},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(TobrenUtils::LogDebugger::CutOldText(each.old, each.units), each.kept) << each.old;
  }
}

TEST_F(LogWindowTest, ShowsTheNewestFirstColouredByKindOverABoundedTail) {
  auto& window = scene.AddChild("window").Add<LogDebugger>();
  EXPECT_TRUE(window.isShow());
  EXPECT_TRUE(window.isMinimum());
  window.OnLogMessage("first", "", LogLevel::Info);
  // An empty message adds nothing, even with a stack trace.
  window.OnLogMessage("", "ignored", LogLevel::Error);
  window.OnLogMessage("careful", "at a\nat b", LogLevel::Warning);
  window.OnLogMessage("a <b> c", "", LogLevel::Error);
  EXPECT_EQ(window.textUI->text(),
            "<color=red>a <lt>b> c</color>\n<color=yellow>careful\nat a\nat b</color>\nfirst\n");

  window.textUI->SetText(std::string(6000, 'x'));
  window.Log("new");
  // The limit of 5000 applies to the old text alone; the new line comes on top of it.
  EXPECT_EQ(window.textUI->text(), "new\n" + std::string(5000, 'x'));

  window.OnMMButtonClick();
  EXPECT_FALSE(window.isMinimum());
  // The button names what the next click does, not the present state.
  EXPECT_EQ(window.minButtonText->text(), "最小化");
  window.OnMMButtonClick();
  EXPECT_EQ(window.minButtonText->text(), "最大化");
}

}  // namespace
