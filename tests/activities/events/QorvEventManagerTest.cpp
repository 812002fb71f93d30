/*
 * Checks which scheduled event counts as current and when the player may enter it.
 * CheckCurrentEvent picks the holding and keeps it in the shared manager, where HeldEvent, the
 * room's icons and the candy limit then read it, so it has to run first.
 */
#include "activities/events/QorvEventManager.h"

#include "flow/main/RoomButtons.h"
#include "support/GameTest.h"
#include "ui/event/EventIconButton.h"

namespace {

using QorvEventManagerTest = GameTest;

TEST_F(QorvEventManagerTest, HoldsTheFirstKnownEventOfTheMomentFromRankThree) {
  QorvEventManager& events = Mgr::Event();
  // The rows fail one by one: 99 is no known event, the 2025 row is over and "someday" is no date.
  // The last row is left, and its isNewItem later gives the icon its NewItems status.
  ASSERT_TRUE(ReadSchedule(R"([{"eventId":99,"startDateStr":"2026-01-01","endDateStr":"2027-01-01"},
                               {"eventId":1,"startDateStr":"2025-07-01","endDateStr":"2025-07-14","isNew":true},
                               {"eventId":1,"startDateStr":"someday","endDateStr":"2027-01-01"},
                               {"eventId":1,"startDateStr":"2026-07-01","endDateStr":"2026-07-14","isNewItem":true}])",
                           events.eventHoldInfoTable));
  const DateTime end(2026, 7, 14);
  // The end date still belongs to the event; one second later it is over.
  EXPECT_EQ(events.GetCurrentEventId(end.AddSeconds(1)), -1);
  EXPECT_EQ(events.CheckCurrentEvent(end), 1);
  EXPECT_EQ(events.currentHoldInfo()->EndDate(), end);

  Mgr::Save().play().rankData.qorvRank = 2;
  EXPECT_FALSE(HeldEvent::isHeld());
  EXPECT_TRUE(std::ranges::none_of(RoomButtons::ListEventIcons(), [](const EventIconData& icon) {
    return icon.type == EventIconType::Event;
  })) << "no way into an event that the player cannot enter";
  Mgr::Save().play().rankData.qorvRank = 3;
  EXPECT_TRUE(HeldEvent::isHeld());
  EXPECT_EQ(RoomButtons::ListEventIcons().at(0).status, EventIconStatusType::NewItems);

  EXPECT_FALSE(events.hasEventCurrencyFullyCollected());
  Mgr::Save().play().mission.SetSizeOfCandies(1, events.maxCandies);
  EXPECT_TRUE(events.hasEventCurrencyFullyCollected());

  // Without a server time the check also drops the holding found before.
  EXPECT_EQ(events.CheckCurrentEventByServerTime(), -1) << "the server has not told its time";
  EXPECT_EQ(events.currentHoldInfo(), nullptr);
}

}  // namespace
