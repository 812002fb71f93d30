/*
 * Tests the waits that tutorial flows are built on, together with the hold on the back key.
 * Coroutines are started on the test's owner and write their outcome through pointers, while the
 * test steps frames and watches the interface lock. A wait that has to suspend gives up the flow's
 * lock, so the count drops from 1 to 0, and takes it back when it ends.
 */
#include "activities/tutorial/MainTutorialBase.h"
#include "engine/input/BackKeyHold.h"
#include "support/GameTest.h"
#include "ui/popup/general/YesNoPopup.h"

namespace {

/// A popup of its own type that a wait for the plain one must not take for it.
class LookalikePopup : public YesNoPopup {};

struct MainTutorialBaseTest : GameTest {
  PopupManager& queue = Mgr::Popup();

  // Static so that its address can be handed to the wait, which calls it again to see what is in
  // front now.
  static Handle<PopUpWindowBase> Front() { return Mgr::Popup().current(); }
};

// Writes through the pointers after it resumes, so the caller's variables must outlive the
// routine.
Routine<> Find(bool isNegation, Handle<YesNoPopup>* found, bool* isDone) {
  *found = co_await MainTutorialBase::WaitFor<YesNoPopup>(&MainTutorialBaseTest::Front, isNegation);
  *isDone = true;
}

TEST_F(MainTutorialBaseTest, PopupWaitsMatchTheExactTypeAndFreeTheInterfaceMeanwhile) {
  const auto lookalike = queue.AddStack<LookalikePopup>({.noAnim = true});
  const auto plain = queue.AddStack<YesNoPopup>({.noAnim = true});
  // Stands for the lock a running flow holds. It lives to the end of the test, so a count of 1
  // after a wait means that the wait restored it.
  const auto locked = Mgr::UI().Locked();
  Handle<YesNoPopup> found;
  bool isDone = false;
  owner.StartRoutine(Find(/*isNegation=*/false, &found, &isDone));
  Frames(3);
  EXPECT_FALSE(isDone) << "a subclass is not the popup waited for";
  EXPECT_EQ(Mgr::UI().lockCount(), 0) << "the player must be able to answer";
  lookalike->Close();
  Seconds(1);
  ASSERT_TRUE(isDone);
  EXPECT_EQ(found.get(), plain.get());
  EXPECT_EQ(Mgr::UI().lockCount(), 1);

  // Closing waits end as soon as something else is in front, even with a plain one queued behind it.
  const auto cover = queue.PushStack<LookalikePopup>({.noAnim = true});
  isDone = false;
  owner.StartRoutine(Find(/*isNegation=*/true, &found, &isDone));
  Frames(2);
  EXPECT_TRUE(isDone);
  // A negated wait reports that the popup is gone, so the handle it returns is empty.
  EXPECT_FALSE(found);
  cover->Close();
  plain->Close();
}

Routine<> WaitFor(bool* condition, bool* isDone) {
  co_await MainTutorialBase::Wait([condition] { return *condition; });
  *isDone = true;
}

TEST_F(MainTutorialBaseTest, AConditionThatHoldsEndsAtOnceAndLeavesTheLockAsItWas) {
  const auto locked = Mgr::UI().Locked();
  bool condition = true, isDone = false;
  owner.StartRoutine(WaitFor(&condition, &isDone));
  // No frame has run since the start, so a condition that already holds must finish the wait
  // without suspending.
  EXPECT_TRUE(isDone);
  EXPECT_EQ(Mgr::UI().lockCount(), 1);

  condition = isDone = false;
  owner.StartRoutine(WaitFor(&condition, &isDone));
  Frames(2);
  EXPECT_EQ(Mgr::UI().lockCount(), 0);
  condition = true;
  Frames(1);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(Mgr::UI().lockCount(), 1);
}

TEST_F(MainTutorialBaseTest, AHeldBackKeyClosesNothing) {
  const auto popup = queue.AddStack<YesNoPopup>({.noAnim = true});
  {
    // The hold lasts as long as this object. The inner block ends it, so the second press below
    // closes the popup that survived the first.
    const auto held = BackKey::Hold();
    Input::PressKey(Key::Back);
    Seconds(1);
    EXPECT_TRUE(popup->isOpen());
  }
  Input::PressKey(Key::Back);
  Seconds(1);
  EXPECT_FALSE(popup);
}

}  // namespace
