/*
 * Plays a lesson's countdown frame by frame beside a real state manager, and checks the time left
 * in the save, the end flag and how often the ending scene is built. The fixture enters the lesson
 * itself, and Play stands in for the machine's updates. A test first writes the saved training
 * record, then starts the timer.
 */
#include "flow/state/TrainingState.h"

#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "support/GameTest.h"

namespace {

using namespace Vorlapet;

/// The clock alone, without a room to stand in.
struct BareLesson : TrainingState {
  BareLesson() : TrainingState(TrainingType::Cooking) {}

  // Leaves out the base entry, and makes the lesson a listener so that the timer's ticks reach it.
  Routine<> OnEnter() override {
    secsTimer().Setup();
    secsTimer().AddListener(*this);
    co_return;
  }
};

/// A state that takes its time to come in.
struct SlowState : State {
  using State::State;
  Routine<> OnEnter() override { co_await WaitSeconds(3); }
};

struct TrainingStateTest : GameTest {
  TrainingStateTest() {
    main.stateManager = machine;
    main.SetEnabled(false);
    Scenes::Register(GetSceneName(StateType::TrainingEnd), [this](Node& root) {
      ++endings;
      root.Add<State>(StateType::TrainingEnd);
    });
    StartRoutine(lesson.OnEnter());
  }

  /// Frames, each with the call that the machine passes on to a loaded lesson.
  void Play(float seconds) {
    // Rounds, as a float quotient just under a whole number would otherwise lose a frame.
    for (int frame = RoundToInt(seconds / Time::Step); frame > 0; --frame) {
      lesson.OnUpdate();
      Frames(1);
    }
  }

  void StartRoutine(Routine<> routine) { owner.StartRoutine(std::move(routine)); }
  double left() const { return Mgr::Save().state().training.leftTimeSpan.totalSeconds(); }

  Main& main = scene.Add<Main>();
  StateManager& machine = scene.Add<StateManager>(main);
  BareLesson& lesson = scene.AddChild("lesson").Add<BareLesson>();
  int endings = 0;
};

TEST_F(TrainingStateTest, OnlyARunningClockTicksAndItsLastTickEndsTheLessonOnce) {
  Mgr::Save().state().training = {.type = TrainingType::Cooking, .leftTimeSpan = TimeSpan::FromSeconds(4)};
  Play(3.5f);
  EXPECT_EQ(left(), 4);

  lesson.StartTimer();
  const double started = lesson.startTime;
  // Two whole seconds fit into 2.2, so 4 becomes 2; the second start must not shift the running
  // clock.
  Play(2.2f);
  lesson.StartTimer();
  EXPECT_EQ(lesson.startTime, started);
  EXPECT_EQ(left(), 2);

  // Stopping costs nothing beyond the ticks, however long the lesson was away.
  lesson.StopTimer();
  Play(5);
  EXPECT_EQ(left(), 2);
  lesson.StopTimer();

  lesson.StartTimer();
  // Six seconds against two left: later ticks must neither go below zero nor build a second
  // ending.
  Play(6);
  EXPECT_EQ(left(), 0);
  EXPECT_TRUE(lesson.isEndProc());
  EXPECT_EQ(Mgr::Save().state().trainingEnd.trainingType, TrainingType::Cooking);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(machine.currentStateType(), StateType::TrainingEnd);
}

TEST_F(TrainingStateTest, ALessonWithNoTimeEndsAtItsFirstTick) {
  Mgr::Save().state().training = {.type = TrainingType::Cooking, .leftTimeSpan = {}};
  lesson.StartTimer();
  Play(1.5f);
  // The tick takes its second off before the end is checked, so 0 becomes -1.
  EXPECT_EQ(left(), -1);
  EXPECT_EQ(endings, 1);
}

TEST_F(TrainingStateTest, NoTickCountsWhileTheMainStateChangesSoTheLastOneStillEndsTheLesson) {
  Scenes::Register(GetSceneName(StateType::Layout),
                   [](Node& root) { root.Add<SlowState>(StateType::Layout); });
  Mgr::Save().state().training = {.type = TrainingType::Cooking, .leftTimeSpan = TimeSpan::FromSeconds(1)};
  lesson.StartTimer();
  machine.ChangeState(StateType::Layout);
  // Still inside the three-second entry, so the 1 stays; a last tick counted now would ask for an
  // ending that the busy machine drops.
  Play(2.5f);
  EXPECT_TRUE(machine.isChanging());
  EXPECT_EQ(left(), 1);
  EXPECT_FALSE(lesson.isEndProc());
  Play(2);
  EXPECT_FALSE(machine.isChanging());
  EXPECT_EQ(left(), 0);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(machine.currentStateType(), StateType::TrainingEnd);
}

}  // namespace
