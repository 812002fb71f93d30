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
    auto& camera = scene.AddChild("camera").Add<Camera>();
    for (const auto& window : bubbles.serifUIs) window->Setup(camera, {-20, 20});
  }

  static Node& PlateOf(Handle<SerifWindow> window) { return window->node().GetInChildren<Plate>()->node(); }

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
