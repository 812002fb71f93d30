/*
 * Starts tweens on a box, lets time pass with Seconds and then reads the box's position or scale.
 * Callbacks append words to one string, which shows which of them ran, how often and in what
 * order.
 */
#include "engine/tween/Tweener.h"
#include "support/EngineTest.h"

namespace {

struct TweenTest : EngineTest {
  Node& box = scene.AddChild("box");
  Tweener tween = owner.tween();
  std::string story;

  Action Say(const char* word) {
    return [this, word] { story += word; };
  }
};

TEST_F(TweenTest, SequenceStepsReadTheirStartWhenTheirTurnComes) {
  tween.Sequence()
      .Append(tween.MoveX(box, 10, 1))
      .Join(tween.MoveY(box, 4, 0))
      .AppendCallback(Say("half "))
      .AppendInterval(1)
      .Append(tween.MoveX(box, 20, 1).SetEase(Ease::Linear))
      .OnComplete(Say("done"));
  // The first move and the interval take a second each, so this is halfway through the last move:
  // 10 + (20 - 10) / 2 = 15. Had that move read its start when it was built, it would run from 0
  // and stand at 10.
  Seconds(2.5f);
  EXPECT_NEAR(box.position().x, 15, 0.01f);
  EXPECT_EQ(story, "half ");
  Seconds(1);
  EXPECT_EQ(box.position(), Vec3(20, 4, 0));
  EXPECT_EQ(story, "half done");
}

TEST_F(TweenTest, LoopsRestartOrComeBackAndPause) {
  const Tween yoyo = tween.MoveX(box, 8, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
  tween.Sequence().AppendInterval(0.5f).AppendCallback(Say("o")).SetLoops(3);
  Seconds(1.75f);
  // After 1.75 s the box is three quarters of the way back: 8 * 0.25 = 2. The three rounds of 0.5
  // s have ended by then.
  yoyo.Pause();
  Seconds(1);
  EXPECT_NEAR(box.position().x, 2, 0.01f);
  EXPECT_EQ(story, "ooo");
}

TEST_F(TweenTest, CompletingRunsTheCallbackOnceAndKillingNever) {
  tween.Scale(box, 2, 1).OnComplete([&] {
    story += "completed ";
    // Completing the box again from inside the callback must not run the callback a second time.
    Tweens::Complete(box);
  });
  Tweens::Complete(box);
  EXPECT_EQ(box.localScale(), Vec3(2));
  tween.Scale(box, 3, 1).OnComplete(Say("wrong")).OnKill(Say("killed"));
  Tweens::Kill(box);
  Seconds(2);
  EXPECT_EQ(story, "completed killed");
  EXPECT_EQ(box.localScale(), Vec3(2));
}

TEST_F(TweenTest, EndsWithItsTargetOrItsOwner) {
  tween.Scale(box, 2, 1).OnComplete(Say("target "));
  tween.DelayedCall(2, Say("owner "));
  box.Destroy();
  Seconds(1.5f);
  // The owner goes after 1.5 s, before the call due at 2 s.
  owner.node().Destroy();
  Seconds(1);
  EXPECT_EQ(story, "");
}

TEST(Ease, EveryCurveIsContinuousAndPathsMeetTheirPoints) {
  for (const auto& [name, ease] : EnumEntries<Ease>) {
    for (int i = 0; i < 1000; ++i)
      EXPECT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << name;
  }
  // The legs are 3 and 1 long, so three quarters of the whole length of 4 is exactly the middle
  // point.
  EXPECT_LT(glm::distance(CatmullRom({{0, 0, 0}, {0, 3, 0}, {1, 3, 0}}, 0.75f), Vec3(0, 3, 0)), 1e-4f);
}

}  // namespace
