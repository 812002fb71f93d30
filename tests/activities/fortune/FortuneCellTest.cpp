/*
 * Checks the clock picture and the remaining time on a fortune set's cell. The helpers build the
 * standard set with a chosen end, and UpdateContent draws it into one cell that is used again for
 * each case, so a picture left over from the case before would show up.
 */
#include "activities/fortune/FortuneManager.h"
#include "activities/fortune/FortuneMenuPanelUI.h"
#include "ui/HudTest.h"
#include "ui/event/EventLeftDays.h"

namespace {

class FortuneCellTest : public HudTest {
protected:
  /// The standard set, on offer since yesterday and for that many hours more.
  std::shared_ptr<Fortune> StandardSetEndingIn(double hours) {
    FortuneHoldInfo hold;
    hold.startDateStr = Clock::Now().AddHours(-24).ToString("yyyy-MM-dd HH:mm:ss");
    // The extra minute covers the time that passes before the cell is drawn; without it 20 hours
    // would already read as 19.
    hold.endDateStr = Clock::Now().AddHours(hours).AddMinutes(1).ToString("yyyy-MM-dd HH:mm:ss");
    return Ready(hold);
  }

  std::shared_ptr<Fortune> Ready(FortuneHoldInfo hold) {
    auto set = std::make_shared<Fortune>(FortuneInfo::StandardSetId, Defines().fortune, hold);
    set->CheckCandidates(FortuneManager::Holdings(save));
    return set;
  }

  LocalServerClock server;
  FortuneScrollCell& cell = scene.AddChild("cell").Add<FortuneScrollCell>();
};

}  // namespace

TEST_F(FortuneCellTest, TheClockTurnsInTheSetsLastWeekAndOnItsLastDay) {
  struct Case {
    double hours;
    Sprite clock;
    std::string left;
  };
  // The picture changes below seven days: 6 days and 23 hours shows the close clock, exactly 7
  // days still the authored one.
  for (const Case& c :
       {Case{20, EventLeftDays::final, "20 hours"}, Case{24 * 6 + 23, EventLeftDays::close, "6 days"},
        Case{24 * 7, EventLeftDays::authored, "7 days"}, Case{5, EventLeftDays::final, "5 hours"}}) {
    cell.UpdateContent(StandardSetEndingIn(c.hours));
    EXPECT_TRUE(Shows(cell.node(), c.clock)) << c.hours << " hours left";
    EXPECT_NE(TextsOf(cell.node()).find(c.left), std::string::npos) << TextsOf(cell.node());
  }
  cell.UpdateContent(Ready({}));
  EXPECT_TRUE(Shows(cell.node(), EventLeftDays::authored)) << "a set without an end keeps the plain clock";
  EXPECT_NE(TextsOf(cell.node()).find(Localize("fortune_special_label")), std::string::npos);
}
