#include <set>

#include "activities/events/QorvEventManager.h"
#include "engine/base/Json.h"
#include "engine/files/Paths.h"
#include "support/GameTest.h"

namespace {

using CalendarTest = GameTest;

/// The shipped service's calendar: from 2026 to 2036 an event is on, or starts within three weeks, on any
/// day; the board game comes at least once a quarter.
TEST_F(CalendarTest, EveryDayHasAnEventNearAndEveryQuarterItsBoardGame) {
  const Json title = Json::parse(FileSystem::Current().Read(Paths::content() / "backend/title.json").value());
  QorvEventManager& events = Mgr::Event();
  ASSERT_TRUE(ReadSchedule(title["eventHoldInfo"].dump(), events.eventHoldInfoTable));
  std::set<std::pair<int, int>> boardQuarters;
  for (DateTime day(2026, 1, 1, 12, 0, 0); day < DateTime(2037, 1, 1); day = day.AddDays(1)) {
    bool isNear = false;
    for (int ahead = 0; ahead <= 21 && !isNear; ++ahead)
      isNear = events.GetCurrentEventId(day.AddDays(ahead)) != -1;
    EXPECT_TRUE(isNear) << day.ToString();
    if (events.GetCurrentEventId(day) == 22) boardQuarters.emplace(day.year(), (day.month() - 1) / 3);
  }
  EXPECT_EQ(boardQuarters.size(), 11u * 4);
}

}  // namespace
