/*
 * Runs one click step of the tutorial overlay against a real button and varies what happens to
 * that button during the wait. The step darkens the screen, points at the button and frees the
 * interface lock. It then ends with true for a press and false when the button is lost or does not
 * appear in time. Each case goes on to check that the overlay, the lock and the button's listeners
 * are back as they were.
 */
#include "activities/tutorial/MainTutorial.h"
#include "engine/input/BackKeyHold.h"
#include "engine/kit/Kit.h"
#include "engine/widgets/UIButton.h"
#include "flow/Mgr.h"
#include "flow/input/UIManager.h"
#include "support/GameTest.h"

namespace {

/// What becomes of the pointed button while the overlay waits for it.
enum class Fate { Pressed, Hidden, Destroyed, NeverShown };

// One row of the test: the name becomes part of the test's name, and isPressed is the result
// expected from the click step.
struct ClickCase {
  const char* name;
  Fate fate;
  bool isPressed;
};

struct MainTutorialTest : GameTest, testing::WithParamInterface<ClickCase> {
  MainTutorial& overlay = scene.AddChild("overlay").Add<MainTutorial>();
};

// The optional stays empty while the step is waiting. That keeps a step still running apart from
// one that ended with false.
Routine<> Press(MainTutorial& overlay, Handle<UIButton> button, std::optional<bool>* result) {
  *result = co_await overlay.Click(std::move(button), 160);
}

TEST_P(MainTutorialTest, AClickEndsWithWhatBecameOfItsButtonAndGivesTheRoomBackAsItWas) {
  const ClickCase& test = GetParam();
  Node& node = kit::Box().Size(200, 100).Add<UIButton>().Build(scene);
  const Handle<UIButton> button = node.Get<UIButton>();
  int ownPresses = 0;
  // Counts presses through a listener of the button's own, to show that the overlay listens beside
  // it and does not replace it.
  const Connection own = button->onClick.Connect([&] { ++ownPresses; });
  if (test.fate == Fate::NeverShown) node.SetActive(false);

  // Plays the lock of the surrounding flow, which the step must release while it waits and restore
  // afterwards.
  const auto flowLock = Mgr::UI().Locked();
  std::optional<bool> result;
  owner.StartRoutine(Press(overlay, button, &result));
  Seconds(1);
  if (test.fate == Fate::NeverShown) {
    EXPECT_FALSE(overlay.isBlackShown()) << "nothing is pointed at before it shows";
    EXPECT_FALSE(result) << "a control may take a moment to show";
    // Together with the second already spent, this goes past the limit for a button that stays
    // hidden, so the step must have given up by now.
    Seconds(MainTutorial::LongestWaitForTarget);
  } else {
    ASSERT_FALSE(result);
    EXPECT_TRUE(overlay.isBlackShown());
    EXPECT_EQ(overlay.pointedWidget().get(), &node);
    EXPECT_EQ(Mgr::UI().lockCount(), 0) << "the player must be able to press it";
    // Well past the limit for showing: a shown control waits for its press as long as the player takes.
    Seconds(2 * MainTutorial::LongestWaitForTarget);
    ASSERT_FALSE(result);
    if (test.fate == Fate::Pressed) button->OnPointerClick();
    if (test.fate == Fate::Hidden) node.SetActive(false);
    if (test.fate == Fate::Destroyed) node.Destroy();
    Frames(2);
  }
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, test.isPressed);
  EXPECT_EQ(ownPresses, test.fate == Fate::Pressed ? 1 : 0) << "the button's own listeners run as usual";
  EXPECT_FALSE(overlay.isBlackShown());
  EXPECT_FALSE(overlay.pointedWidget());
  EXPECT_EQ(Mgr::UI().lockCount(), 1) << "the flow's lock is as it was";
  // The handle is empty once the node was destroyed, so this part is skipped for that fate.
  if (button) {
    // The overlay's listener went with the step: a later press is the button's alone.
    overlay.pressed = false;
    // In the hidden and never shown cases the node is still inactive here, and the press has to
    // reach a live button to prove anything.
    node.SetActive(true);
    button->OnPointerClick();
    EXPECT_FALSE(overlay.pressed);
  }
}

// The last argument names each case by its fate instead of a running number. GoogleTest requires
// these names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Fates, MainTutorialTest,
                         testing::Values(ClickCase{"Pressed", Fate::Pressed, true},
                                         ClickCase{"Hidden", Fate::Hidden, false},
                                         ClickCase{"Destroyed", Fate::Destroyed, false},
                                         ClickCase{"NeverShown", Fate::NeverShown, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
