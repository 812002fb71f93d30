/*
 * Tests the order in which popups open and close, and the locks that block input meanwhile.
 * AddStack queues a popup behind the current one, PushStack puts one in front, and hiding the
 * current one brings back what it covered or opens what waits. ExpectAllUnlocked closes most
 * tests, since a lock left over would leave the game deaf to input.
 */
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/YesNoPopup.h"

namespace {

struct PopupQueueTest : GameTest {
  void ExpectAllUnlocked() {
    Seconds(1);
    EXPECT_EQ(queue.countOfStack(), 0);
    EXPECT_EQ(Mgr::UI().lockCount(), 0);
    EXPECT_FALSE(Mgr::GS().isTapLocked());
  }

  static void Back() {
    Input::PressKey(Key::Back);
    Frames(1);
  }

  PopupManager& queue = Mgr::Popup();
};

TEST_F(PopupQueueTest, AddedPopupsWaitAndPushedOnesCover) {
  const auto first = queue.AddStack<YesNoPopup>();
  const auto waiting = queue.AddStack<YesNoPopup>();
  const auto pushed = queue.PushStack<YesNoPopup>();
  EXPECT_TRUE(first->isOpen() && pushed->isOpen() && !waiting->isOpen());

  queue.HideCurrentPopup();
  EXPECT_EQ(queue.current().get(), first.get());
  queue.HideCurrentPopup();
  EXPECT_TRUE(waiting->isOpen());
  queue.HideCurrentPopup();
  ExpectAllUnlocked();
}

TEST_F(PopupQueueTest, TheBackKeyObeysTheLockAndThePopup) {
  const auto popup = queue.AddStack<YesNoPopup>();
  // Pressed right after opening, while input is still locked, so this must not close the popup;
  // nor may the second press, with allowBackgroundClose off.
  Back();
  Seconds(1);
  popup->allowBackgroundClose = false;
  Back();
  ASSERT_TRUE(popup->isOpen());
  popup->allowBackgroundClose = true;
  Back();
  ExpectAllUnlocked();
}

TEST_F(PopupQueueTest, HidingAllFinishesCoveredPopupsAndKeepsThoseQueuedMeanwhile) {
  const auto covered = queue.AddStack<YesNoPopup>();
  // Keeps the popup's object after closing, so that isOpen can still be asked below.
  covered->removedAfterClose = false;
  // Runs while HideAllPopups is at work. The popup it queues must survive that call, hence the
  // count of 1.
  covered->OnHide(owner, [&] { queue.AddStack<YesNoPopup>(); });
  queue.PushStack<YesNoPopup>();
  queue.HideAllPopups();
  EXPECT_FALSE(covered->isOpen());
  ASSERT_EQ(queue.countOfStack(), 1);
  queue.HideAllPopups();
  ExpectAllUnlocked();
}

// The routine writes through `answer` after a wait, so the variable has to outlive it.
Routine<> Ask(Handle<YesNoPopup> popup, std::optional<bool>* answer) {
  *answer = co_await popup->Answer();
}

TEST_F(PopupQueueTest, TheAnswerOutlivesThePopup) {
  std::optional<bool> answer;
  const auto popup = queue.AddStack<YesNoPopup>({.noAnim = true});
  owner.StartRoutine(Ask(popup, &answer));
  popup->OnOkPressed();
  Frames(2);
  EXPECT_FALSE(popup);
  EXPECT_EQ(answer, true);
}

TEST_F(PopupQueueTest, ARestartLeavesNoLockBehind) {
  {
    // This scope ends after OnReset has run, and giving back its unlock then must not upset the
    // new count.
    const auto lowered = Mgr::UI().Unlocked();
    queue.AddStack<YesNoPopup>();
    Mgr::GS().UnlockAll();
    Mgr::OnReset();
  }
  ExpectAllUnlocked();
}

TEST_F(PopupQueueTest, AForcedUnlockKeepsTheCount) {
  const auto lock = Mgr::UI().Locked();
  Mgr::UI().ForceUnlock();
  // The count goes from 1 to 2 and back to 1 while the forced unlock keeps input on. Once that is
  // released, the first lock counts again.
  Mgr::UI().Lock();
  EXPECT_TRUE(EventSystem::isEnabled());
  Mgr::UI().Unlock();
  Mgr::UI().ReleaseForceUnlock();
  EXPECT_FALSE(EventSystem::isEnabled());
}

TEST_F(PopupQueueTest, ForcedUnlocksNestWhicheverEndsFirst) {
  // The state change's lock, with a reward shown during it and a developer overlay open over that.
  const auto lock = Mgr::UI().Locked();
  for (const bool isInnerFirst : {true, false}) {
    SCOPED_TRACE(isInnerFirst ? "the later one ends first" : "the earlier one ends first");
    std::optional<UIManager::ForceScope> earlier(Mgr::UI()), later(Mgr::UI());
    (isInnerFirst ? later : earlier).reset();
    EXPECT_TRUE(EventSystem::isEnabled()) << "one holder took away the other's";
    (isInnerFirst ? earlier : later).reset();
    EXPECT_FALSE(EventSystem::isEnabled());
  }
  // One from before a restart gives nothing back, so it cannot end one taken after it.
  std::optional<UIManager::ForceScope> old(Mgr::UI());
  Mgr::UI().OnReset();
  const auto relock = Mgr::UI().Locked();
  const auto fresh = Mgr::UI().ForceUnlocked();
  // `old` dates from before the reset, so ending it must leave the forced unlock of `fresh` in
  // place.
  old.reset();
  EXPECT_TRUE(EventSystem::isEnabled());
}

}  // namespace
