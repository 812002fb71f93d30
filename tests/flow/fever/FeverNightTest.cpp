#include "flow/fever/FeverNight.h"

#include "core/save/SaveManager.h"
#include "engine/base/Random.h"
#include "engine/draw/Renderer.h"
#include "flow/state/StateManager.h"
#include "room/camera/DraggableCamera.h"
#include "support/OnlineTest.h"
#include "support/SoftwareWindow.h"

namespace {

/// A window that the game draws only where it changed, as the real one does, beside one drawn whole.
struct TwoWindows {
  /// Draws both, and says whether the one drawn by changes was drawn whole.
  bool DrawBoth() {
    const bool isWhole = changes.DrawChanges().isWhole;
    whole.Draw();
    SDL_RenderFlush(shownWhole.renderer());
    SDL_RenderFlush(shownByChanges.renderer());
    return isWhole;
  }

  /// How many pixels the window drawn by changes shows otherwise than the one drawn whole.
  int Differences() const { return PixelsApart(shownWhole, shownByChanges); }

  const SoftwareWindow shownWhole{540, 960}, shownByChanges{540, 960};
  Renderer whole{shownWhole.renderer()}, changes{shownByChanges.renderer()};
};

using FeverNightTest = OnlineTest;

/// The night of a fever darkens the room but is no dialog's veil: walls and floor behind it are drawn again
/// in every frame that the camera moves them, and the window shows what a whole drawing shows.
TEST_F(FeverNightTest, TheRoomMovingUnderTheNightIsDrawnWhereItIs) {
  const Handle<Main> main = BootIntoRoom({}, /*closePopups=*/true);
  Random::Seed(1);  // The stars and twinkles fall alike in every run.
  Mgr::Save().inplay().feverStock = 1;
  main->stateManager->ChangeState(StateType::Fever);
  Seconds(3);
  ASSERT_EQ(main->stateManager->currentStateType(), StateType::Fever);

  TwoWindows windows;
  windows.DrawBoth();
  DraggableCamera& camera = *main->draggableCamera;
  int movingFrames = 0, heldStill = 0, worst = 0;
  for (const float way : {-3.0f, 6.0f}) {
    camera.SetTargetX(camera.node().position().x + way);
    for (int frame = 0; frame < 90; ++frame) {
      const float before = camera.node().position().x;
      Engine::Step();
      // In window pixels: 960 of them show twice the camera's half height.
      const float moved = std::abs(camera.node().position().x - before) * 480 / camera.screenHalfHeight();
      const bool isWhole = windows.DrawBoth();
      if (moved > DamageTracker::SlowMove) {
        ++movingFrames;
        heldStill += isWhole ? 0 : 1;
      }
      worst = std::max(worst, windows.Differences());
    }
  }
  ASSERT_EQ(main->stateManager->currentStateType(), StateType::Fever);
  ASSERT_GT(movingFrames, 10);
  EXPECT_EQ(heldStill, 0) << "of " << movingFrames
                          << " frames that moved the room, some drew only what lies on "
                          << "the night; " << worst << " pixels were off at worst";
}

}  // namespace
