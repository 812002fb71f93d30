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

  QorvEventNotification::HandOutStart(event);
  EXPECT_EQ(save.play().mission.ev2sizeOfCandies.Get(2), 0);
  EXPECT_EQ(save.play().mission.ev2sizeOfCandies.Get(1), 50) << "another event's candies stay";
  EXPECT_EQ(save.item().sizeOfFurniture.Get(36), 1);
  EXPECT_EQ(save.item().GetSizeOfEventTicket(2), 3);
  EXPECT_FALSE(save.item().IsShopItemBought(308)) << "its pack can be bought again";
  EXPECT_EQ(save.cached().GetNumberOfBoughtEventItem(201), 0);
  EXPECT_TRUE(save.flag().IsStrFlagOn("event_2_received"));
}

}  // namespace
