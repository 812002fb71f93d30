/*
 * Checks when a button with an animated press makes a sound and shrinks, and that a stamp keeps
 * its visibility after its animation.
 */
#include "support/GameTest.h"
#include "ui/widget/AnimatedButton.h"
#include "ui/widget/StampUI.h"

namespace {

using SmallWidgetsTest = GameTest;

TEST_F(SmallWidgetsTest, ALongTapButtonShowsNoPressUntilItIsHeld) {
  int sounds = 0;
  Theme::playSound = [&](const Sound&) { ++sounds; };
  Node& node = kit::Box().Add<UIButton>().Add<AnimatedButton>(/*longTap=*/true).Build(scene);
  AnimatedButton& button = *node.Get<AnimatedButton>();
  button.OnPointerDown();
  Seconds(0.05f);
  // The release comes after 0.05 seconds, too early to count as a hold, so the press adds no sound
  // to that of the click.
  button.OnPointerUp();
  node.Get<UIButton>()->OnPointerClick();
  Seconds(1);
  EXPECT_EQ(sounds, 1) << "only the click";

  button.OnPointerDown();
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(node.localScale().x, 0.9f);
  button.OnPointerUp();
  EXPECT_FLOAT_EQ(node.localScale().x, 1);
}

TEST_F(SmallWidgetsTest, AStampStaysAfterItsPressUntilItIsHidden) {
  StampUI& stamp = scene.AddChild("stamp").Add<StampUI>();
  const auto alphaAfter = [&](void (StampUI::*step)()) {
    (stamp.*step)();
    Seconds(1);
    return stamp.node().GetInChildren<FadeGroup>()->alpha();
  };
  // Hide comes first, to try it on a stamp that was never shown.
  EXPECT_EQ(alphaAfter(&StampUI::Hide), 0);
  EXPECT_EQ(alphaAfter(&StampUI::Play), 1);
  EXPECT_EQ(alphaAfter(&StampUI::Hide), 0);
  EXPECT_EQ(alphaAfter(&StampUI::Show), 1);
}

}  // namespace
