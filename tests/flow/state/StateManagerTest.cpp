#include "flow/state/StateManager.h"

#include "flow/main/Main.h"
#include "flow/state/Event.h"
#include "support/GameTest.h"

namespace {

using namespace Vorlapet;

/// Notes its calls, and can ask for another state halfway through its entry.
template <class Base>
struct Noting : Base {
  Noting(StateType type, std::string& story, std::optional<StateType> onward)
      : Base(type), story(story), onward(onward) {}

  Routine<> OnEnter() override {
    co_await Base::OnEnter();
    if (onward) this->stateManager().ChangeState(*onward);
    co_await WaitSeconds(0.5f);
    story += "entered " + this->ToString() + ", ";
  }
  void OnAppFocus() override { story += "focus " + this->ToString(); }

  std::string& story;
  std::optional<StateType> onward;
};

struct StateManagerTest : GameTest {
  StateManagerTest() {
    main.stateManager = machine;
    main.SetEnabled(false);
    Register<State>(StateType::Main, StateType::Evolve);
    Register<State>(StateType::Layout);
    Register<Event>(StateType::Evolve);
  }

  template <class Base>
  void Register(StateType type, std::optional<StateType> onward = {}) {
    Scenes::Register(GetSceneName(type),
                     [=, this](Node& root) { root.Add<Noting<Base>>(type, story, onward); });
  }

  Main& main = scene.Add<Main>();
  StateManager& machine = scene.Add<StateManager>(main);
  std::string story;
};

TEST_F(StateManagerTest, ASecondRequestIsDroppedAndAChangingStateHearsNothing) {
  machine.ChangeState(StateType::Layout);
  machine.ChangeState(StateType::Main);
  Frames(5);
  machine.OnAppFocus();
  Seconds(1);
  machine.OnAppFocus();
  EXPECT_EQ(story, "entered Layout, focus Layout");
}

// The main state asks for the evolution halfway through its entry: the rest of that entry would run on a
// state whose scene is gone, so it is cut short, and the two changes still end with their locks.
TEST_F(StateManagerTest, AChangeDuringAnEntryCutsItShortAndAnEventHoldsTheLockForItsLife) {
  machine.ChangeState(StateType::Main);
  Seconds(0.55f);
  EXPECT_FALSE(Scenes::IsLoaded("01_Main"));
  EXPECT_TRUE(machine.isChanging());
  Seconds(1);
  EXPECT_EQ(story, "entered Evolve, ");
  EXPECT_FALSE(machine.isChanging());
  EXPECT_TRUE(Mgr::UI().isEvent);
  EXPECT_EQ(Mgr::UI().lockCount(), 1);

  machine.ChangeState(StateType::Layout);
  Seconds(1);
  EXPECT_FALSE(Mgr::UI().isEvent);
  EXPECT_EQ(Mgr::UI().lockCount(), 0);
}

}  // namespace
