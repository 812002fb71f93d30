/*
 * Plays one small animation set through Animator and Timeline, and checks the pose, the alpha and
 * the callbacks gathered in `story`. Its first layer moves the body and its second fades the
 * scene. Track values add to the resting height of 10.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

namespace {

struct AnimatorTest : EngineTest {
  AnimatorTest() { body.SetLocalPosition({0, 10, 0}); }

  const AnimationSet set = AnimationSet::Parse(R"({"layers": [
    {"states": [{"name": "idle", "loop": true},
                {"name": "hop", "length": 2, "next": "idle", "events": [{"time": 1.5, "name": "land"}],
                 "tracks": [{"node": "body", "property": "y", "keys": [[0, 0], [2, 4, "Linear"]]}]}],
     "transitions": [{"to": "hop", "trigger": "jump"}]},
    {"states": [{"name": "solid"}, {"name": "faint", "tracks": [{"property": "alpha", "keys": [[0, 0.2]]}]}],
     "transitions": [{"to": "faint", "when": "transparent"}, {"to": "solid", "unless": "transparent"}]}]})");
  Node& body = scene.AddChild("body");
  std::string story;
};

TEST_F(AnimatorTest, LayersFollowTheirParametersAndLeaveThePoseAsTheyFoundIt) {
  Animator& animator = scene.Add<Animator>(set);
  owner.Listen(animator.onEvent, [&](const std::string& name) { story += name; });
  animator.speed = 2;
  animator.SetTrigger("jump");
  animator.SetBool("transparent", true);
  // Half a second at speed 2 is one second into the hop, midway between keys 0 and 4: 10 + 2.
  Seconds(0.5f);
  EXPECT_EQ(animator.stateName(), "hop");
  EXPECT_NEAR(body.position().y, 12, 0.01f);
  EXPECT_EQ(scene.Get<FadeGroup>()->alpha(), 0.2f);

  animator.SetBool("transparent", false);
  // Four more animation seconds outlast the hop, so idle takes over and the resting pose returns.
  Seconds(2);
  EXPECT_EQ(animator.stateName(), "idle");
  EXPECT_EQ(body.position().y, 10);
  EXPECT_EQ(scene.Get<FadeGroup>()->alpha(), 1);
  EXPECT_EQ(story, "land");
}

TEST_F(AnimatorTest, ASkippedTimelineShowsItsLastPoseAndEndsOnce) {
  Timeline& timeline = scene.Add<Timeline>();
  owner.Listen(timeline.onStopped, [&] { story += "stopped"; });
  timeline.Play(set.layers[0].State("hop"));
  Seconds(0.5f);
  // Stopped a quarter of the way in, it still ends on the last key, 10 + 4, and stays there.
  timeline.Stop();
  Seconds(3);
  EXPECT_EQ(body.position().y, 14);
  EXPECT_EQ(story, "stopped");
}

TEST(AnimationSet, RefusesWhatCouldNotBePlayed) {
  // No states, a next state that does not exist, and key times that run backwards.
  for (const char* layer : {R"({"states": []})", R"({"states": [{"next": "nowhere"}]})",
                            R"({"states": [{"tracks": [{"keys": [[1, 0], [0, 0]]}]}]})"}) {
    EXPECT_ANY_THROW(AnimationSet::Parse(fmt::format(R"({{"layers": [{}]}})", layer))) << layer;
  }
}

}  // namespace
