/*
 * Plays gains of affection on the bar and follows its fill frame by frame. Play sets the starting
 * value, starts the count, and returns how often the fill dropped, which is how a passed milestone
 * shows.
 */
#include "ui/HudTest.h"

namespace {

class AffectionUITest : public HudTest {
protected:
  /// Plays a gain to its end, and tells how often the bar was emptied on the way.
  int Play(int level, int from, int to) {
    gauge.UpdateUI(from, milestones.GetPrevMileStone(level), milestones.GetNextMileStone(level));
    gauge.PlayIncrease(level, from, to);
    int emptied = 0;
    for (float before = gauge.fill(); gauge.IsPlaying(); before = gauge.fill()) {
      Frames(1);
      // A fill lower than a frame ago means the bar was emptied; the comparison adds 1 or 0.
      emptied += gauge.fill() < before;
    }
    Seconds(1);
    EXPECT_EQ(TextsOf(gauge.node()), fmt::format("Bond|{}", to));
    return emptied;
  }

  const LoveMilestoneTable& milestones = Defines().loveMilestoneTable;
  AffectionUI& gauge = ui.node().AddChild("bond").Add<AffectionUI>();
};

}  // namespace

TEST_F(AffectionUITest, TheBarFillsOnceForEveryMilestonePassed) {
  const int second = milestones.GetNextMileStone(1), third = milestones.GetNextMileStone(2);
  EXPECT_EQ(Play(0, 1, 2), 0);
  // Passes the milestones after levels 0 and 1, hence two emptyings, and stops midway to the next
  // one, hence a fill of one half.
  EXPECT_EQ(Play(0, 1, (second + third) / 2), 2);
  EXPECT_NEAR(gauge.fill(), 0.5f, 0.05f);
}

TEST_F(AffectionUITest, TheTopLevelShowsAFullBar) {
  const int top = milestones.GetNextMileStone(DefineManager::MaxLoveLevel - 1);
  EXPECT_EQ(Play(DefineManager::MaxLoveLevel, top, top + 40), 0);
  EXPECT_EQ(gauge.fill(), 1);
  Play(DefineManager::MaxLoveLevel - 1, top - 1, top);
  EXPECT_EQ(gauge.fill(), 1);
}
