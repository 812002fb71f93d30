#include "activities/events/QorvEventNotification.h"
#include "core/defines/DefineManager.h"
#include "support/GameTest.h"

namespace {

using EventNoticeTest = GameTest;

TEST_F(EventNoticeTest, AnEventStartsAfreshWithItsPresents) {
  QorvEventInfo event{.eventId = 2,
                      .receivedFlagStr = "event_2_received",
                      .rewardFurIds = {-1, 36},
                      .rewardTicketValue = 3,
                      .shopPackIds = {-1, 308}};
  SaveManager& save = Mgr::Save();
  save.play().mission.SetSizeOfCandies(2, 700);
  save.play().mission.SetSizeOfCandies(1, 50);
  save.item().BuyShopItem(308);
  save.cached().BuyEventItem(201);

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
  FlagData& flags = Mgr::Save().flag();
  Mgr::Save().play().mission.SetSizeOfCandies(2, 700);

  QorvEventNotification::HandOutStart(event, &thisYear);
  EXPECT_TRUE(QorvEventNotification::IsAnnounced(flags, event, &thisYear));
  EXPECT_FALSE(QorvEventNotification::IsAnnounced(flags, event, &nextYear)) << "the rerun is announced again";
  Mgr::Save().play().mission.SetSizeOfCandies(2, 300);
  QorvEventNotification::HandOutStart(event, &nextYear);
  EXPECT_EQ(Mgr::Save().play().mission.ev2sizeOfCandies.Get(2), 0) << "last year's candies are gone";
}

TEST_F(EventNoticeTest, AnOlderGamesFlagStandsForTheHoldingOnWhenFirstRead) {
  const QorvEventInfo event{.eventId = 2, .receivedFlagStr = "event_2_received"};
  const EventHoldInfo thisYear{{.startDateStr = "2026-09-27 00:00:00", .endDateStr = "2026-10-31 23:59:59"},
                               2};
  const EventHoldInfo nextYear{{.startDateStr = "2027-09-27 00:00:00", .endDateStr = "2027-10-31 23:59:59"},
                               2};
  FlagData& flags = Mgr::Save().flag();
  flags.SetStrFlag("event_2_received", true);

  EXPECT_TRUE(QorvEventNotification::IsAnnounced(flags, event, &thisYear));
  EXPECT_FALSE(flags.IsStrFlagOn("event_2_received"));
  EXPECT_TRUE(QorvEventNotification::IsAnnounced(flags, event, &thisYear));
  EXPECT_FALSE(QorvEventNotification::IsAnnounced(flags, event, &nextYear));
}

}  // namespace
