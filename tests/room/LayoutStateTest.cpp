/*
 * Places one table at the origin, enters the layout state and checks what a cancelled touch, an
 * exit and an unknown id leave behind. The table is a member initialiser, so it stands in the room
 * before the constructor body changes the state.
 */
#include "RoomTest.h"
#include "flow/state/StateManager.h"
#include "room/layout/LayoutState.h"

namespace {

constexpr int TeaTable = 1;

class LayoutStateTest : public RoomTest {
protected:
  LayoutStateTest() {
    main.stateManager->ChangeState(StateType::Layout);
    Seconds(1);
  }

  LayoutState& state() const { return *main.stateManager->currentState().As<LayoutState>(); }

  void PressThenCancel() {
    Input::Press(0, OnScreen(table.centerAsWorldPos()));
    Frames(2);
    EXPECT_EQ(Mgr::UI().lockCount(), 1);
    Input::CancelTouches();
    Seconds(1);
  }

  Furniture& table = Place(TeaTable, Vec3(0));
};

}  // namespace

TEST_F(LayoutStateTest, ACancelledTouchPutsThePieceDownDeletesNothingAndUnlocks) {
  // The second pass repeats the same touch after OnDeletePressed has been called.
  for (int mode = 0; mode < 2; ++mode) {
    PressThenCancel();
    EXPECT_EQ(Mgr::UI().lockCount(), 0);
    ASSERT_EQ(room.layout->sizeOfPlaces(), 1);
    EXPECT_EQ(table.node().position(), Vec3(0));
    state().OnDeletePressed();
  }
}

TEST_F(LayoutStateTest, LeavingWaitsForWhatIsStillFalling) {
  // The exit starts with the table 3 up, and two seconds pass before the saved layout is compared.
  table.node().SetPosition({0, 3, 0});
  Frames(2);
  owner.StartRoutine(state().OnExit(StateType::Main));
  Seconds(2);
  EXPECT_EQ(save.layout().infos, std::vector{LayoutInfo(TeaTable)});
}

TEST_F(LayoutStateTest, AnUnknownPieceIsNotPlaced) {
  EXPECT_FALSE(state().CheckFurniturePlace(777));
  EXPECT_EQ(room.layout->sizeOfPlaces(), 1);
}
