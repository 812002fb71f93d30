#include "pet/speech/SerifCanvas.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/View.h"
#include "engine/kit/Plate.h"
#include "engine/scene/Screen.h"
#include "engine/text/UIText.h"
#include "support/GameTest.h"

namespace {

class SerifCanvasTest : public GameTest {
protected:
  SerifCanvasTest() {
    for (const auto& window : bubbles.serifUIs) window->Setup(camera);
  }

  static Node& PlateOf(Handle<SerifWindow> window) { return window->node().GetInChildren<Plate>()->node(); }

  Camera& camera = scene.AddChild("camera").Add<Camera>();
  SerifCanvas& bubbles =
      scene.AddChild("canvas").Add<Canvas>().node().AddChild("bubbles").Add<SerifCanvas>(3);
  const std::string longText =
      "Some words take a very long time to chew, and this is certainly one of those.";
};

TEST_F(SerifCanvasTest, ReusesBubblesInTurnAndWrapsLongLines) {
  const auto first = bubbles.Show("Hm", {});
  const Vec2 small = PlateOf(first).size();
  EXPECT_NE(bubbles.Show("", {}), first);
  EXPECT_NE(bubbles.Show("", {}), first);
  EXPECT_EQ(bubbles.Show(longText, {}), first);
  EXPECT_LE(PlateOf(first).size().x, SerifCanvas::originalWidth);
  EXPECT_GT(PlateOf(first).size().y, small.y);
  EXPECT_EQ(first->messageText->textUI().fittedFontSize(), first->messageText->textUI().fontSize);
}

TEST_F(SerifCanvasTest, StaysOnScreenOnlyWhileItsSpeakerDoes) {
  EXPECT_LE(ScreenRectOf(PlateOf(bubbles.Show(longText, {6, 0, 0}))).max.x, Screen::width());
  const auto left = bubbles.Show(longText, {-6, 0, 0}), away = bubbles.Show(longText, {15, 0, 0});
  Seconds(1);
  EXPECT_GE(ScreenRectOf(PlateOf(left)).min.x, 0);
  EXPECT_GT(ScreenRectOf(PlateOf(away)).min.x, Screen::width());
}

// A drag moves the room under a bubble frame by frame; in no frame may an edge cut it.
TEST_F(SerifCanvasTest, ADragNeverLeavesABubbleCutByTheEdge) {
  const auto bubble = bubbles.Show(longText, {-6, 0, 0});
  Seconds(1);
  bool wasOnScreen = false, wasOff = false;
  for (float x = 0; x < 24; x += 0.5f) {
    camera.node().SetPosition({x, 0, camera.node().position().z});
    Frames(1);
    const Rect seen = ScreenRectOf(PlateOf(bubble));
    const bool isOn = seen.min.x >= 0 && seen.max.x <= Screen::width();
    const bool isOff = seen.max.x <= 0 || seen.min.x >= Screen::width();
    EXPECT_TRUE(isOn || isOff) << "camera at " << x << ": " << seen.min.x << " to " << seen.max.x;
    wasOnScreen |= isOn;
    wasOff |= isOff;
  }
  EXPECT_TRUE(wasOnScreen && wasOff);
}

TEST_F(SerifCanvasTest, KeepsClearOfAColumnOfButtonsWhileItShows) {
  Node& buttons = bubbles.node().parent()->AddChild("buttons");
  Frames(1);
  buttons.SetSize({140, bubbles.node().size().y});
  buttons.SetAnchoredPosition({bubbles.node().size().x / 2 - 100, 0});
  for (const auto& window : bubbles.serifUIs) window->Setup(camera, buttons);
  const auto bubble = bubbles.Show(longText, {6, 0, 0});
  Seconds(1);
  EXPECT_LE(ScreenRectOf(PlateOf(bubble)).max.x, ScreenRectOf(buttons).min.x);
  buttons.SetActive(false);
  Seconds(1);
  EXPECT_GT(ScreenRectOf(PlateOf(bubble)).max.x, ScreenRectOf(buttons).min.x);
  EXPECT_LE(ScreenRectOf(PlateOf(bubble)).max.x, Screen::width());
}

// A speaker who walks during its line keeps the tail at it in every frame, and the bubble on the screen.
TEST_F(SerifCanvasTest, TheTailFollowsASpeakerWhoWalks) {
  Node& speaker = scene.AddChild("speaker");
  speaker.SetPosition({-3, 0, 0});
  const auto bubble = bubbles.Show(longText, speaker);
  Frames(1);
  for (float x = -3; x < 3; x += 0.1f) {
    speaker.SetPosition({x, std::sin(x) / 2, 0});
    Frames(1);
    const Vec2 tip = ScreenPointOf(bubble->node()), seen(camera.WorldToScreen(speaker.position()));
    ASSERT_NEAR(tip.x, seen.x, 0.5f) << "the speaker at " << x;
    ASSERT_GT(tip.y, seen.y) << "the speaker at " << x;
    const Rect plate = ScreenRectOf(PlateOf(bubble));
    ASSERT_TRUE(plate.min.x >= 0 && plate.max.x <= Screen::width()) << "the speaker at " << x;
  }
  // Gone, it leaves the bubble where it was last.
  const Vec2 last = ScreenPointOf(bubble->node());
  speaker.Destroy();
  Frames(2);
  EXPECT_NEAR(glm::distance(ScreenPointOf(bubble->node()), last), 0, 0.5f);
}

TEST(SerifWindow, StandsWhollyOnTheScreenOrWhollyOffIt) {
  using Across = SerifWindow::Across;
  const SerifWindow::Span screen{-524, 524}, besideButtons{-524, 380};
  struct Case {
    float speaker, wanted, halfWidth;
    Across expected;
    SerifWindow::Span clear{-524, 524};
  };
  // A wide bubble's tail reaches 252 beside its middle, a narrow one's 28; off the screen means beyond 540.
  for (const auto& [speaker, wanted, halfWidth, expected, clear] : {
           Case{0, 0, 360, {0, 0}},
           Case{-500, -500, 360, {-164, -252}},  // at the left edge: shifted in, the tail leaning out
           Case{-600, -600, 360, {-164, -252}},  // half off the screen, its speaker still partly seen
           Case{600, 600, 360, {164, 252}},
           Case{0, -400, 360, {-164, 164}},      // still easing after a drag: held inside all the same
           Case{-700, -700, 360, {-900, 200}},   // its speaker out of sight: wholly off the screen
           Case{-2000, -2000, 360, {-2000, 0}},  // and over the speaker when that is far away
           Case{800, 700, 360, {900, -100}}, Case{-520, -520, 100, {-424, -28}},
           Case{500, 500, 360, {20, 252}, besideButtons},  // kept clear of a column of buttons
           Case{700, 700, 360, {900, -200}, besideButtons},
           Case{
               -300, -300, 600, {-72, -228}, besideButtons},  // wider than the clear part: kept to its middle
       }) {
    EXPECT_EQ(SerifWindow::PlaceAcross(speaker, wanted, halfWidth, screen, clear), expected)
        << "speaker at " << speaker << ", half width " << halfWidth;
  }
}

TEST_F(SerifCanvasTest, HidingCompletesTheTextSoThatNobodyWaitsForIt) {
  const auto window = bubbles.Show(longText, {});
  EXPECT_FALSE(window->isEnd());
  window->Hide();
  EXPECT_TRUE(window->isEnd());
  Seconds(0.6f);
  EXPECT_FALSE(window->node().isActive());
}

TEST_F(SerifCanvasTest, ABubbleThatANewerOneCoversGivesWayAndOneBesideItStays) {
  const auto covered = bubbles.Show(longText, {6, 0, 0}), beside = bubbles.Show("Hm", {-6, 0, 0});
  Seconds(0.5f);
  ASSERT_TRUE(covered->isShown() && beside->isShown());
  // A speaker walking into another's line later counts too.
  const auto newest = bubbles.Show("Was that word... spicy?", {5, 0, 0});
  Seconds(0.1f);
  EXPECT_TRUE(covered->isEnd());
  EXPECT_FALSE(covered->isShown());
  EXPECT_TRUE(newest->isShown());
  EXPECT_TRUE(beside->isShown());
  Seconds(0.6f);
  EXPECT_FALSE(covered->node().isActive());
  EXPECT_TRUE(newest->node().isActive() && beside->node().isActive());
}

TEST_F(SerifCanvasTest, TypesCharactersNotTagsAndEndsOnce) {
  auto& typewriter = scene.AddChild("text").Add<RichMessageText>();
  std::string heard;
  typewriter.SetUpdateCharCallback([&](const std::string& character) { heard += character; });
  typewriter.SetOnEndCallback([&] { heard += "$"; });
  for (const auto& [seconds, expected] : {std::pair(0.1f, "aあb$"), std::pair(0.0f, "$")}) {
    heard.clear();
    typewriter.durationPerChar = seconds;
    typewriter.Show("a<color=red>あ</color>b");
    Seconds(1);
    EXPECT_EQ(heard, expected);
  }
}

TEST(SerifWindow, EachCharacterSoundsLikeItsVowel) {
  const std::array<std::string, 6> vowels = {"あか", "いき", "", "", "お", "。"};
  EXPECT_EQ(SerifWindow::VoiceOf("き", vowels)->name(), "effect/voice_i");
  EXPECT_EQ(SerifWindow::VoiceOf("猫", vowels)->name(), "effect/voice_n");
  EXPECT_FALSE(SerifWindow::VoiceOf("。", vowels));
}

}  // namespace
