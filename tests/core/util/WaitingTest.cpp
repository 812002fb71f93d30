/*
 * Checks things that happen over time or by chance: the seconds ticker, waiting for a scene's
 * object, and weighted selection.
 */
#include "core/util/RoutineException.h"
#include "core/util/SceneUtils.h"
#include "core/util/SecsTimer.h"
#include "core/util/SingletonComponent.h"
#include "core/util/WAM.h"
#include "support/EngineTest.h"

namespace {

using WaitingTest = EngineTest;

struct Ticked : Component, SecsTimeReceiver {
  Ticked(std::string& calls, char mark) : calls(calls), mark(mark) {}
  void OnSecsUpdate() override { calls += mark; }
  std::string& calls;
  char mark;
};

TEST_F(WaitingTest, TheTickerCallsTheNewestFirstAndNeverCatchesUp) {
  std::string calls;
  SecsTimer& ticker = scene.Add<SecsTimer>();
  ticker.Setup();
  for (const char mark : {'a', 'b', 'c'}) ticker.AddListener(scene.Add<Ticked>(calls, mark));
  // Get finds the first one added, so 'a' leaves and the newest-first order gives "cb".
  scene.Get<Ticked>()->RemoveFromNode();
  Seconds(30);
  ticker.OnUpdate();
  ticker.OnUpdate();
  EXPECT_EQ(calls, "cb");
}

struct Only : SingletonComponent<Only> {};

// The name is taken by value so that the coroutine keeps its own copy across suspensions; the
// target of found must outlive the routine.
Routine<> Reach(std::string sceneName, Handle<Only>* found) {
  *found = co_await SceneUtils::WaitForSceneLoaded<Only>(sceneName);
}

TEST_F(WaitingTest, AWaitForASceneEndsWithItsObjectOrAnError) {
  Scenes::Register("empty", [](Node&) {});
  Scenes::Register("full", [](Node& root) { root.AddChild("only").Add<Only>(); });
  Handle<Only> found;
  bool hasFailed = false;
  RoutineException::StartRoutine(owner, Reach("empty", &found), false, [&](auto&) { hasFailed = true; });
  Frames(3);
  EXPECT_TRUE(hasFailed);

  owner.StartRoutine(Reach("full", &found));
  // The wait has to last through these frames, since the scene is loaded only afterwards.
  Frames(3);
  Scenes::Load("full", Scenes::Mode::Single);
  Frames(2);
  EXPECT_EQ(Scenes::FindAll<Only>(), std::vector{found});
}

TEST(WAM, DrawsInProportionAndNeverAZeroWeight) {
  const WAM wam({0, 1, 0, 3, 0.1f});
  std::array<int, 5> counts{};
  // The weights sum to 4.1, so 4100 steps give about 1000 hits per unit of weight. Both ends, 0
  // and 1, are drawn too, and neither may pick a zero weight.
  for (int i = 0; i <= 4100; ++i) ++counts.at(wam.Select(static_cast<float>(i) / 4100));
  EXPECT_EQ(counts[0] + counts[2], 0);
  EXPECT_NEAR(counts[1], 1000, 5);
  EXPECT_NEAR(counts[4], 100, 5);
  EXPECT_EQ(WAM({0, 0, 0}).Select(0.9f), 0);
}

}  // namespace
