/*
 * Plays sprite animations frame by frame and compares the whole run with one string. Watch appends
 * the name of each newly shown sprite to story, and the callbacks made by Tell append their own
 * marks to it, so a single comparison covers both what was shown and when the callbacks ran.
 */
#include "core/flipbook/FlipAnimation.h"

#include "core/flipbook/FlipAnimator.h"
#include "core/flipbook/SpriteMap.h"
#include "engine/draw/Bitmap.h"
#include "support/EngineTest.h"

namespace {

class FlipAnimationTest : public EngineTest {
protected:
  /// One sprite named after each letter.
  static std::vector<Sprite> Sprites(std::string_view letters) {
    std::vector<Sprite> sprites;
    for (const char letter : letters) sprites.push_back(Sprite::FromBitmap(Bitmap(1, 1), {letter}));
    return sprites;
  }

  /// Adds each newly shown sprite's name to the story.
  void Watch(int frames) {
    // The callbacks run inside Frames, before the name is added, so a trigger's mark stands ahead
    // of the sprite it came with. A sprite that is replaced by an equal one adds nothing.
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (std::exchange(_shown, renderer.sprite) != renderer.sprite) story += renderer.sprite.name();
    }
  }

  Action Tell(std::string words) {
    return [this, words] { story += words; };
  }

  SpriteRenderer& renderer = scene.Add<SpriteRenderer>();
  std::string story;

private:
  // Kept between calls of Watch, so a sprite that is still showing is not told twice.
  Sprite _shown;
};

TEST_F(FlipAnimationTest, PlaysItsPassesAndStaysOnTheLastFrame) {
  auto& animation = scene.Add<FlipAnimSprRenderer>(Sprites("abc"), 0.04f);
  Watch(5);
  animation.onComplete = Tell("!");
  animation.PlayFromStart(2);
  // Six frames of three ticks take 18, so after 17 the last sprite is up but the completion mark
  // is still due.
  Watch(17);
  EXPECT_EQ(story, "abcabc") << "three ticks a frame: what is left over is dropped";
  Watch(20);
  EXPECT_EQ(story, "abcabc!");
  EXPECT_TRUE(animation.isStop());
  EXPECT_FALSE(animation.onComplete);

  animation.PlayFromStart(FlipAnimation::Endless);
  // 99 ticks are 33 frames or 11 full passes, which end on c. The new sprites then take over
  // without stopping the endless run, hence abcz.
  Watch(99);
  animation.Setup(Sprites("z"));
  Watch(9);
  EXPECT_FALSE(animation.isStop());
  EXPECT_TRUE(story.ends_with("abcz"));
}

TEST_F(FlipAnimationTest, TriggersFireInFrameOrderAndOnEveryWrap) {
  auto& animation = scene.Add<TobrenUtils::FlipAnimSprRenderer>();
  animation.SetSprites(Sprites("abc"), 0.02f);
  animation.SetTriggers({{2, "2"}, {1, "1"}});
  animation.onEventTriggered = [&](const std::string& name) { story += name; };
  animation.onComplete = Tell("!");
  animation.SetLoopCount(2);
  animation.Restart();
  Watch(30);
  EXPECT_EQ(story, "a1b2ca1b2c!");

  // A trigger on frame 0 fires when a pass ends, not at the start, and also after the last pass,
  // where c stays up. The completion callback was used up by the first run, so no mark follows.
  story.clear();
  animation.SetTriggers({{0, "0"}});
  animation.Restart();
  Watch(30);
  EXPECT_EQ(story, "abc0abc0");
}

TEST_F(FlipAnimationTest, AnAnimatorPlaysItsQueueAndFallsBackToItsDefault) {
  scene.Add<TobrenUtils::FlipAnimSprRenderer>();
  auto& animator = scene.Add<TobrenUtils::IndexFlipAnimator>();
  animator.controller.animations = {{Sprites("i")}, {Sprites("ab")}, {Sprites("xy")}};
  Watch(1);
  animator.PlayLoop(0, {}, Tell("-"));
  // Play cuts the loop off, which runs the loop's last callback and gives the dash. Animation 1
  // ends by itself and runs both of its callbacks, A and then B.
  animator.Play(1, false, Tell("A"), Tell("B"));
  animator.AddAnimation(2, false);
  // There is no animation 7, so this call changes nothing; the queue goes on with xy and then
  // returns to the looping animation 0.
  animator.Play(7, true);
  Watch(60);
  EXPECT_EQ(story, "i-abABxyi");
  EXPECT_TRUE(animator.loop());
}

TEST_F(FlipAnimationTest, AMaterialIsCopiedUntilDisabledAndAMapperHasTheLastWord) {
  const std::vector<Sprite> frames = Sprites("abc");
  auto& animation = scene.Add<TobrenUtils::FlipAnimMaterial>();
  // The mapper swaps b for B within the same frame, so Watch never sees the b that the animation
  // set.
  scene.Add<SpriteMapper>(renderer, SpriteMap{{{frames[1], Sprites("B")[0]}}});
  animation.SetSprites(frames);
  animation.PlayOnce();
  Watch(30);
  EXPECT_EQ(story, "aBc");
  EXPECT_TRUE(animation.sourceMaterial.textures.empty());
  animation.SetEnabled(false);
  EXPECT_FALSE(animation.copiedMaterial);
}

}  // namespace
