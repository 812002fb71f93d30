/*
 * Checks that the start of an event is announced and handed out once per holding, not once per
 * event. HandOutStart clears what an earlier holding left, gives the presents and sets a flag made
 * of the event's flag name, an @ and the holding's start date; IsAnnounced looks for that flag.
 * The holding comes from QorvEventManager, which joins adjoining rows of the schedule, so
 * CheckCurrentEvent has to run before currentHoldInfo is read. Flags, candies and purchases live
 * in the shared save.
 */
#include "activities/events/QorvEventManager.h"
#include "activities/events/QorvEventNotification.h"
#include "core/defines/DefineManager.h"
#include "support/GameTest.h"

namespace {

using EventNoticeTest = GameTest;

TEST_F(EventNoticeTest, AnEventStartsAfreshWithItsPresents) {
  // Both id lists carry a -1 beside their real id, so the hand-out has to cope with an entry that
  // names nothing.
  QorvEventInfo event{.eventId = 2,
                      .receivedFlagStr = "event_2_received",
                      .rewardFurIds = {-1, 36},
                      .rewardTicketValue = 3,
                      .shopPackIds = {-1, 308}};
  SaveManager& save = Mgr::Save();
  // These are the leftovers of an earlier holding: candies, a bought pack and a bought event item.
  // Event 1's candies are there to show that the clearing keeps to the event's own id.
  save.play().mission.SetSizeOfCandies(2, 700);
  save.play().mission.SetSizeOfCandies(1, 50);
  save.item().BuyShopItem(308);
  save.cached().BuyEventItem(201);

  // The inner braces fill the inherited dates, and the 2 after them is the event id.
  const EventHoldInfo hold{{.startDateStr = "2026-09-27 00:00:00", .endDateStr = "2026-10-31 23:59:59"}, 2};
  QorvEventNotification::HandOutStart(event, &hold);
  EXPECT_EQ(save.play().mission.ev2sizeOfCandies.Get(2), 0);
  EXPECT_EQ(save.play().mission.ev2sizeOfCandies.Get(1), 50) << "another event's candies stay";
  EXPECT_EQ(save.item().sizeOfFurniture.Get(36), 1);
  EXPECT_EQ(save.item().GetSizeOfEventTicket(2), 3);
  EXPECT_FALSE(save.item().IsShopItemBought(308)) << "its pack can be bought again";
  EXPECT_EQ(save.cached().GetNumberOfBoughtEventItem(201), 0);
  EXPECT_TRUE(QorvEventNotification::IsAnnounced(save.flag(), event, &hold));
}

TEST_F(EventNoticeTest, EachHoldingOfAnEventIsAnnouncedOnce) {
  const QorvEventInfo event{.eventId = 2, .receivedFlagStr = "event_2_received"};
  const EventHoldInfo thisYear{{.startDateStr = "2026-09-27 00:00:00", .endDateStr = "2026-10-31 23:59:59"},
                               2};
  const EventHoldInfo nextYear{{.startDateStr = "2027-09-27 00:00:00", .endDateStr = "2027-10-31 23:59:59"},
                               2};
  struct Case {
    const char* name;
    const char* flagOn;  // before the question, or none
    const EventHoldInfo& asked;
    bool isAnnounced;
  };
  const Case cases[] = {
      {"never announced", nullptr, thisYear, false},
      {"announced this year", "event_2_received@2026-09-27 00:00:00", thisYear, true},
      {"the rerun is announced again", "event_2_received@2026-09-27 00:00:00", nextYear, false},
      {"an older game's flag stands for the holding on when first read", "event_2_received", thisYear, true},
  };
  FlagData& flags = Mgr::Save().flag();
  for (const Case& c : cases) {
    // Each case starts from its own flag alone. The case with the undated flag must stay last,
    // because the checks after the loop read the flags it leaves behind.
    flags.strFlags.clear();
    if (c.flagOn) flags.SetStrFlag(c.flagOn, true);
    EXPECT_EQ(QorvEventNotification::IsAnnounced(flags, event, &c.asked), c.isAnnounced) << c.name;
  }
  // The older game's flag, once read, belongs to this year's holding alone.
  EXPECT_FALSE(flags.IsStrFlagOn("event_2_received"));
  // IsAnnounced changes the flags it is given: on finding the undated flag it turned that off and
  // set the one dated with this year's start. Without that move the undated flag would answer for
  // next year too, and the rerun would hand out nothing.
  EXPECT_TRUE(QorvEventNotification::IsAnnounced(flags, event, &thisYear));
  EXPECT_FALSE(QorvEventNotification::IsAnnounced(flags, event, &nextYear));

  // Handing out a rerun's start takes last year's candies away.
  Mgr::Save().play().mission.SetSizeOfCandies(2, 300);
  QorvEventNotification::HandOutStart(event, &nextYear);
  EXPECT_EQ(Mgr::Save().play().mission.ev2sizeOfCandies.Get(2), 0);
  EXPECT_TRUE(QorvEventNotification::IsAnnounced(flags, event, &nextYear));
}

TEST_F(EventNoticeTest, RowsThatJoinAcrossTheNewYearAreOneHolding) {
  const QorvEventInfo event{.eventId = 3, .receivedFlagStr = "event_3_received"};
  QorvEventManager& events = Mgr::Event();
  // December and January back to back, a row of another event between the years, a gap before the rerun.
  ASSERT_TRUE(
      ReadSchedule(R"([{"eventId":3,"startDateStr":"2026-12-11 00:00:00","endDateStr":"2026-12-31 23:59:59"},
                               {"eventId":9,"startDateStr":"2027-01-29 00:00:00","endDateStr":"2027-02-02 23:59:59"},
                               {"eventId":3,"startDateStr":"2027-01-01 00:00:00","endDateStr":"2027-01-28 23:59:59"},
                               {"eventId":3,"startDateStr":"2027-01-20 00:00:00","endDateStr":"2027-02-10 23:59:59"},
                               {"eventId":3,"startDateStr":"2027-02-12 00:00:00","endDateStr":"2027-02-20 23:59:59"}])",
                   events.eventHoldInfoTable));
  struct Moment {
    DateTime when;
    const char *start, *end;
  };
  // The first row ends at 23:59:59 and the January row starts one second later, which counts as
  // joined. The next one overlaps it and stretches the end to 10 February, so moments in three
  // different rows give the same holding. The last row starts more than a day after that end and
  // stands alone.
  for (const auto& [when, start, end] :
       {Moment{DateTime(2026, 12, 21), "2026-12-11 00:00:00", "2027-02-10 23:59:59"},
        Moment{DateTime(2027, 1, 2), "2026-12-11 00:00:00", "2027-02-10 23:59:59"},
        Moment{DateTime(2027, 2, 5), "2026-12-11 00:00:00", "2027-02-10 23:59:59"},
        Moment{DateTime(2027, 2, 15), "2027-02-12 00:00:00", "2027-02-20 23:59:59"}}) {
    // This call picks the current holding, which is null when no event is on, so the test stops
    // here rather than read through it.
    ASSERT_EQ(events.CheckCurrentEvent(when), 3);
    EXPECT_EQ(events.currentHoldInfo()->startDateStr, start) << when.ToString();
    EXPECT_EQ(events.currentHoldInfo()->endDateStr, end) << when.ToString();
  }

  FlagData& flags = Mgr::Save().flag();
  // The loop left the February holding as the current one, so December has to be chosen again
  // before its start is handed out.
  events.CheckCurrentEvent(DateTime(2026, 12, 21));
  QorvEventNotification::HandOutStart(event, events.currentHoldInfo());
  Mgr::Save().play().mission.SetSizeOfCandies(3, 250);
  events.CheckCurrentEvent(DateTime(2027, 1, 2));
  EXPECT_TRUE(QorvEventNotification::IsAnnounced(flags, event, events.currentHoldInfo()))
      << "the new year goes on with the same holding";
  EXPECT_EQ(Mgr::Save().play().mission.ev2sizeOfCandies.Get(3), 250);
  EXPECT_TRUE(flags.IsStrFlagOn("event_3_received@2026-12-11 00:00:00")) << "the flag of older games, kept";

  // A save that started the January row on its own, before the rows were joined, keeps that start.
  flags.SetStrFlag("event_3_received@2026-12-11 00:00:00", false);
  flags.SetStrFlag("event_3_received@2027-01-01 00:00:00", true);
  // joinedStarts offers the start dates of the rows that were joined, which lets the January flag
  // count for the whole holding. The flag is then moved to the December start. Without this the
  // event would start over in such a save and its candies would be cleared.
  EXPECT_TRUE(
      QorvEventNotification::IsAnnounced(flags, event, events.currentHoldInfo(), events.joinedStarts()));
  EXPECT_TRUE(flags.IsStrFlagOn("event_3_received@2026-12-11 00:00:00"));
  EXPECT_FALSE(flags.IsStrFlagOn("event_3_received@2027-01-01 00:00:00"));

  events.CheckCurrentEvent(DateTime(2027, 2, 15));
  EXPECT_FALSE(
      QorvEventNotification::IsAnnounced(flags, event, events.currentHoldInfo(), events.joinedStarts()))
      << "after a gap, a new holding";
}

}  // namespace
