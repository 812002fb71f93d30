/*
 * Tests what an offer popup leaves behind when its rewarded ad fails, is cancelled or is swept
 * away. Watch arranges the mishap and presses the button; ExpectSettled lets time run, then checks
 * the popup count, the time scale and the interface lock.
 */
#include "platform/desktop/Desktop.h"
#include "store/ads/AdManager.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/ads/AdPopupBase.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

struct Offer : AdPopupBase {
  void OnCreated() override { Window("offer", {WatchButton()}).Become(node()); }
};

struct AdPopupTest : GameTest {
  AdPopupTest() {
    owner.StartRoutine(Mgr::Ad().SetupAdNetworkAsync());
    Seconds(1);
  }

  void Watch(const char* mishap) {
    platform::FailNext("ad/Reward", mishap);
    offer->OnAdPressed();
    // The second press comes while the first request runs and must open nothing: the stack holds
    // the offer and one more popup.
    offer->OnAdPressed();
    ASSERT_EQ(queue.countOfStack(), 2);
  }

  /// The notice is in front, time runs, and the interface lock is free and works.
  void ExpectSettled(int popups) {
    Seconds(8);
    EXPECT_EQ(queue.countOfStack(), popups);
    EXPECT_TRUE(popups == 0 || queue.current().As<NotificationPopup>());
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(Mgr::UI().lockCount(), 0);
    // A count of 0 alone does not show that locking still works, so one lock is taken to see input
    // go off.
    const auto lock = Mgr::UI().Locked();
    EXPECT_FALSE(EventSystem::isEnabled());
  }

  PopupManager& queue = Mgr::Popup();
  Handle<Offer> offer = queue.AddStack<Offer>();
};

TEST_F(AdPopupTest, AFailureLeavesOnlyItsNotice) {
  Watch("NoFill");
  ExpectSettled(1);
}

TEST_F(AdPopupTest, NoResultFollowsACancelAndTheOfferMayStay) {
  offer->hideOnFails = false;
  Watch("NoAnswer");
  Seconds(1);
  ASSERT_TRUE(EventSystem::isEnabled()) << "the cancel button must be usable";
  queue.current()->OnOkPressed();
  // The offer stays because hideOnFails is off, which makes two with the notice.
  ExpectSettled(2);
  EXPECT_FALSE(offer->isAdShowing());
}

TEST_F(AdPopupTest, BeingSweptAwayDuringARequestLeavesNothingBehind) {
  Watch("NoAnswer");
  Seconds(1);
  queue.HideAllPopups();
  ExpectSettled(0);
}

}  // namespace
