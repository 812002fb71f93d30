/*
 * Exercises the life of nodes, components, scenes, routines and listeners. Loads, unloads and
 * destruction are asked for at once but carried out as frames pass, so the tests look at the state
 * both before and after calling Frames or Seconds. Routines and listeners are tied to the
 * component that started them, which the last tests check by ending that component.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace {

using SceneTest = EngineTest;

// Writes down its hooks in the order they run. The text is held by reference, so it must outlive
// the component, whose last entry comes on destruction.
struct Diary : Component {
  explicit Diary(std::string& text) : text(text) {}
  void OnCreated() override { text += "created "; }
  void OnEnabled() override { text += "on "; }
  void OnFirstFrame() override { text += "first "; }
  void OnFrame() override { text += "frame "; }
  void OnLateFrame() override { text += "late "; }
  void OnDisabled() override { text += "off "; }
  void OnDestroyed() override { text += "destroyed"; }
  std::string& text;
};

TEST_F(SceneTest, HooksFollowALifeAndHandlesOutliveIt) {
  std::string text;
  const Handle<Diary> diary = scene.AddChild("a").AddChild("b").Add<Diary>(text);
  Frames(1);
  scene.Find("a")->SetActive(false);
  Frames(1);
  scene.Find("a")->SetActive(true);
  // Destroyed before another frame runs, the component gets "on off" with no "frame" between, and
  // "first" is not repeated after reactivation. The handle stays valid until the next frame
  // carries the destruction out.
  scene.Find("a")->Destroy();
  EXPECT_TRUE(diary);
  Frames(1);
  EXPECT_EQ(text, "created on first frame late off on off destroyed");
  EXPECT_FALSE(diary);
  EXPECT_THROW(diary->node(), DeadHandle);
}

TEST_F(SceneTest, SingleLoadSparesOnlyThePersistent) {
  Scenes::Register("next", [](Node& root) { root.AddChild("thing").tag = "mark"; });
  const Handle<Node> kept = Scenes::persistent().AddChild("kept");
  const SceneOperation load = Scenes::Load("next", Scenes::Mode::Single);
  EXPECT_FALSE(load.isDone());
  Frames(1);
  EXPECT_TRUE(load.isDone() && kept);
  EXPECT_FALSE(Scenes::IsLoaded("test"));
  EXPECT_EQ(Scenes::FindWithTag("mark"), Scenes::FindNode("next/thing"));
  // An unregistered name throws from the call itself rather than in a later frame.
  EXPECT_THROW(Scenes::Load("nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, AnUnloadCallsOffAnEarlierLoadAndIsLoadedForeseesTheNextFrame) {
  int builds = 0;
  Scenes::Register("next", [&](Node&) { ++builds; });
  const SceneOperation load = Scenes::Load("next");
  // Nothing has been built yet; IsLoaded answers for the state that the pending requests will lead
  // to. The Unload below therefore turns it false again, and the called-off load still counts as
  // done.
  EXPECT_TRUE(Scenes::IsLoaded("next"));
  Scenes::Unload("next");
  Scenes::Unload("test");
  EXPECT_FALSE(Scenes::IsLoaded("next") || Scenes::IsLoaded("test"));
  Frames(1);
  EXPECT_TRUE(load.isDone());
  EXPECT_EQ(builds, 0);
  EXPECT_FALSE(Scenes::FindNode("next") || Scenes::FindNode("test"));

  // Ended and asked for again in one frame, it stands once more, built anew.
  Scenes::Load("next");
  Frames(1);
  Scenes::Unload("next");
  Scenes::Load("next");
  EXPECT_TRUE(Scenes::IsLoaded("next"));
  Frames(1);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(std::ranges::count(Scenes::root().children(), "next", &Node::name), 1);
}

TEST_F(SceneTest, AnchorsFollowTheParentAndReparentingCanKeepThePlace) {
  Node& panel = scene.AddChild("panel");
  Node& inner = panel.AddChild("inner");
  inner.Stretch({.left = 10, .top = 20});
  panel.SetSize({200, 100});
  // The insets leave 200 - 10 by 100 - 20. Being one-sided, they shift the centre by half their
  // size, 5 right and 10 down, with y pointing up.
  EXPECT_EQ(inner.size(), Vec2(190, 80));
  EXPECT_EQ(inner.position(), Vec3(5, -10, 0));

  Node& other = scene.AddChild("other");
  other.SetLocalScale(2);
  other.SetAngle(90);
  inner.SetParent(other, Node::Keep::World);
  // Despite the new parent's scale of 2 and turn of 90 degrees, a point one unit right of the
  // centre still lands at 5 + 1.
  EXPECT_LT(glm::distance(inner.TransformPoint({1, 0, 0}), Vec3(6, -10, 0)), 1e-4f);
  EXPECT_EQ(inner.size(), Vec2(190, 80));
}

Routine<int> Slowly(int value) {
  co_await WaitSeconds(0.5f);
  if (value < 0) throw std::runtime_error("negative");
  co_return value;
}

// The other task is already running when it is awaited, so both first waits share the same half
// second. The exception from the last Slowly surfaces at its co_await and is caught here. The
// total must outlive the routine.
Routine<> Sum(Task<int> other, int* total) {
  *total = co_await Slowly(1) + co_await other;
  try {
    co_await Slowly(-1);
  } catch (const std::runtime_error&) {
    *total += 100;
  }
}

TEST_F(SceneTest, RoutinesPassResultsAndExceptionsToTheWaiter) {
  int total = 0;
  owner.StartRoutine(Sum(owner.StartRoutine(Slowly(2)), &total));
  Time::scale = 0;
  Seconds(1);
  EXPECT_EQ(total, 0);
  Time::scale = 1;
  // Half a second for the two results, 1 + 2, and half for the failure, which adds 100. Run one
  // after another, the waits would take 1.5 seconds and miss this mark.
  Seconds(1.1f);
  EXPECT_EQ(total, 103);

  owner.StartRoutine(Slowly(-1));
  Seconds(1);
  // No routine awaits this one, so its exception ends up in faults; the exchange also empties that
  // list.
  EXPECT_THAT(std::exchange(faults, {}), testing::ElementsAre(testing::HasSubstr("negative")));
}

struct Leaver : Component {
  Routine<> Leave(std::string* story) {
    // Runs when the routine's frame is destroyed, whether it finished or was cut off during the
    // wait, so "unwound" closes both stories.
    const ScopeExit unwind([&] { *story += "unwound"; });
    Scenes::Unload("test");
    *story += "asked ";
    co_await WaitSeconds(0.1f);
    *story += word;
  }
  std::string word = "outlived ";
};

TEST_F(SceneTest, ARoutineEndsWithItsOwnerAndNotBefore) {
  std::string own, foreign;
  Leaver& leaver = scene.Add<Leaver>();
  leaver.StartRoutine(leaver.Leave(&own));
  // The same routine, owned by a persistent component that the unload of "test" spares: it goes on
  // past the wait, while the leaver's own stops there.
  Scenes::persistent().Add<Component>().StartRoutine(leaver.Leave(&foreign));
  Seconds(1);
  EXPECT_EQ(own, "asked unwound");
  EXPECT_EQ(foreign, "asked outlived unwound");
}

TEST_F(SceneTest, ListenersEndWithTheirComponent) {
  Signal<int> signal;
  int heard = 0;
  owner.Listen(signal, [&](int value) { heard += value; });
  signal.Emit(1);
  owner.RemoveFromNode();
  // The removal is given a frame to take effect; had the listener survived it, heard would be 11.
  Frames(1);
  signal.Emit(10);
  EXPECT_EQ(heard, 1);
}

}  // namespace
