/*
 * Checks the rewards that turn up in the room: event boxes, coin boxes, coin bubbles and candy
 * bubbles. The tests call the managers' OnUpdate themselves through Poll, then tap what has
 * appeared or fire the popup's callbacks directly. Each starts with 100 gems, so the gem balance
 * at the end shows whether a box was paid for.
 */
#include "RoomTest.h"
#include "activities/events/CandyFukidashiGenerator.h"
#include "activities/events/QorvEventManager.h"
#include "pet/character/CharaManager.h"
#include "pet/reward/popups/PresentBoxWithGemPopup.h"
#include "pet/speech/SerifCanvas.h"
#include "room/coin/CoinFukidashi.h"
#include "room/coin/CoinGenerator.h"
#include "ui/canvas/UICanvas.h"
#include "ui/popup/PopupManager.h"

namespace {

class PresentTest : public RoomTest {
protected:
  PresentTest() { save.item().SetGem(100); }

  // Calls update after every tenth frame, not every frame. The loop runs in whole batches of ten,
  // so it can overshoot the given seconds by part of a batch.
  static void Poll(float seconds, auto update) {
    for (float time = 0; time < seconds; time += 10 * Time::Step) {
      Frames(10);
      update();
    }
  }

  // The row must be in the table before CheckCurrentEvent looks for a running event. The cap of 80
  // candies is what the box test later fills up to stop further boxes.
  void HoldEvent() {
    EventHoldInfo period{.eventId = 1};
    period.startDateStr = "2026/01/01 00:00:00";
    period.endDateStr = "2027/01/01 00:00:00";
    Mgr::Event().eventHoldInfoTable.rows = {period};
    Mgr::Event().CheckCurrentEvent(Clock::Now());
    Mgr::Event().maxCandies = 80;
    save.play().rankData.qorvRank = QorvEventManager::MinRank;
  }

  // Needs a box in the list, as at(0) throws on an empty one. Older popups are hidden first so
  // that current() is the offer opened by this tap.
  PresentBoxWithGemPopup& OfferOf(FallingObjectManager& boxes) {
    main.popupManager->HideAllPopups();
    boxes.objects.at(0)->OnTapped(main);
    return *main.popupManager->current().As<PresentBoxWithGemPopup>();
  }
};

}  // namespace

TEST_F(PresentTest, EventBoxesGiveCandiesUntilThereAreEnough) {
  HoldEvent();
  EventBoxManager& boxes = *room.eventBoxManager;
  Poll(20, [&] { boxes.OnUpdate(); });
  EXPECT_TRUE(boxes.objects.empty());
  // Nothing has fallen after 20 seconds; by 45 seconds in total a box lies on the floor.
  Poll(25, [&] { boxes.OnUpdate(); });
  EXPECT_EQ(boxes.objects.at(0)->node().position().y, 0);

  // An ad that ends without success gives no candies and leaves the box in place, so the same box
  // can be offered again for gems.
  OfferOf(boxes).onAdEnd(false);
  EXPECT_EQ(save.play().mission.GetSizeOfCandies(1), 0);
  OfferOf(boxes).onGemPaid();
  // Anything from 40 to 80 candies passes. The gems drop from 100 to 50, so the failed ad took
  // none.
  EXPECT_NEAR(save.play().mission.GetSizeOfCandies(1), 60, 20);
  EXPECT_EQ(save.item().gem(), 50);

  main.popupManager->HideAllPopups();
  save.play().mission.SetSizeOfCandies(1, 80);
  Poll(160, [&] { boxes.OnUpdate(); });
  EXPECT_TRUE(boxes.objects.empty());
}

TEST_F(PresentTest, TheBoxOfAnEventThatHasEndedCostsNothing) {
  HoldEvent();
  EventBoxManager& boxes = *room.eventBoxManager;
  Poll(40, [&] { boxes.OnUpdate(); });
  PresentBoxWithGemPopup& offer = OfferOf(boxes);
  // The event ends while the offer is already open, so the payment has to look at the event again
  // before taking gems.
  Mgr::Event().OnReset();
  offer.onGemPaid();
  EXPECT_EQ(save.item().gem(), 100);
}

TEST_F(PresentTest, NoCoinBoxFallsButOneWouldPay) {
  CoinBoxManager& boxes = *room.coinBoxManager;
  Poll(45, [&] { boxes.OnUpdate(); });
  EXPECT_TRUE(boxes.objects.empty());

  // Polling yields no coin box, so one is built by hand. It needs both the tap callback and a
  // place in objects, where OfferOf finds it.
  auto& box = boxes.node().AddChild("coinBox").Add<FallingObject>("room/box_coin");
  box.SetOnTappedCallback([&](WorldTapObject& tapped) { boxes.OnTapped(tapped); });
  boxes.objects.emplace_back(box);
  const int coins = save.inplay().coin;
  OfferOf(boxes).onGemPaid();
  EXPECT_NEAR(save.inplay().coin - coins, 5000, 1000);
  EXPECT_EQ(save.item().gem(), 50);
}

TEST_F(PresentTest, ACoinBubblePaysOnceAndGoesEvenWhenTheThanksAreCutShort) {
  main.ui->serif->Setup(main);
  const Handle<Character> pet = room.chara->CreateAndAddWanderCharacter(save.chara().mainCharaData(), false);
  const Handle<Character> graduate =
      room.chara->CreateAndAddWanderCharacter(save.chara().AddNewCharacter(false), false);
  pet->node().SetPosition({-6, 0, 0});
  graduate->node().SetPosition({6, 0, 0});
  Poll(30, [&] { main.coinGenerator->OnUpdate(save.play()); });
  EXPECT_FALSE(pet->hasIcon);
  const Handle<IconFukidashi> bubble = graduate->iconFukidashi;

  const int coins = save.inplay().coin;
  bubble->OnTapped();
  // The second tap must add nothing: one payment lies between 34 and 66 coins.
  bubble->OnTapped();
  EXPECT_NEAR(save.inplay().coin - coins, 50, 16);
  EXPECT_EQ(main.coinGenerator->currentCoinSize, 0);

  // Ends the thanks early. The bubble is held by a Handle, which can still be tested after its
  // object is gone.
  graduate->StopMeetEvent();
  Frames(1);
  EXPECT_FALSE(bubble);
  EXPECT_FALSE(graduate->hasIcon);
}

TEST_F(PresentTest, ACandyBubbleCountsForTheEventHeldAtTheTapAndForNoneAfterItEnded) {
  HoldEvent();
  main.ui->serif->Setup(main);
  room.chara->CreateAndAddWanderCharacter(save.chara().mainCharaData(), false)
      ->node()
      .SetPosition({-6, 0, 0});
  const Handle<Character> pal =
      room.chara->CreateAndAddWanderCharacter(save.chara().AddNewCharacter(false), false);
  pal->node().SetPosition({6, 0, 0});
  main.candyGenerator->Setup(*Mgr::Event().current());
  // Returns whatever bubble the pal carries after ten seconds of polling, which may be an empty
  // handle.
  const auto bubbleOn = [&] {
    Poll(10, [&] { main.candyGenerator->OnUpdate(save.play(), save.inplay()); });
    return Handle<IconFukidashi>(pal->iconFukidashi);
  };

  bubbleOn()->OnTapped();
  EXPECT_EQ(save.play().mission.ev2sizeOfCandies.Get(1), 1);
  Frames(60);

  const Handle<IconFukidashi> late = bubbleOn();
  ASSERT_TRUE(late);
  // The bubble outlives its event. Tapping it must neither raise the count of event 1 nor create
  // an entry under NoEvent.
  Mgr::Event().OnReset();
  late->OnTapped();
  EXPECT_EQ(save.play().mission.ev2sizeOfCandies.Get(1), 1);
  EXPECT_FALSE(save.play().mission.ev2sizeOfCandies.contains(QorvEventManager::NoEvent));
}
