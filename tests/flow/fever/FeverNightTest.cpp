#include "flow/fever/FeverNight.h"

#include "core/save/SaveManager.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SdlSurface.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "flow/state/StateManager.h"
#include "room/camera/DraggableCamera.h"
#include "support/OnlineTest.h"

namespace {

/// A window that the game draws only where it changed, as the real one does, beside one drawn whole.
struct TwoWindows {
  /// How many pixels the window drawn by changes shows otherwise than the one drawn whole.
  int Differences() {
    changes.DrawChanges();
    whole.Draw();
    SDL_RenderFlush(wholeTarget.get());
    SDL_RenderFlush(changedTarget.get());
    int different = 0;
    for (std::size_t p = 0; p < shownWhole.pixels().size(); ++p) {
      const Pixel a = shownWhole.pixels()[p], b = shownByChanges.pixels()[p];
      different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
    }
    return different;
  }

  const Bitmap shownWhole{540, 960}, shownByChanges{540, 960};
  const SdlOwned<SDL_Surface> wholeSurface = SurfaceOver(shownWhole),
                              changedSurface = SurfaceOver(shownByChanges);
  const SdlOwned<SDL_Renderer> wholeTarget{SDL_CreateSoftwareRenderer(wholeSurface.get())};
  const SdlOwned<SDL_Renderer> changedTarget{SDL_CreateSoftwareRenderer(changedSurface.get())};
  Renderer whole{wholeTarget.get()}, changes{changedTarget.get()};
};

using FeverNightTest = OnlineTest;

/// The night of a fever darkens the room but is no dialog's veil: the walls behind it follow the drag.
TEST_F(FeverNightTest, TheRoomDraggedUnderTheNightIsDrawnWhereItIs) {
  const Handle<Main> main = BootIntoRoom({}, /*closePopups=*/true);
  Mgr::Save().inplay().feverStock = 1;
  main->stateManager->ChangeState(StateType::Fever);
  Seconds(3);
  ASSERT_EQ(main->stateManager->currentStateType(), StateType::Fever);

  TwoWindows windows;
  windows.Differences();
  const float before = main->mainCam->node().position().x;
  const Vec2 from{270, 300};
  Input::Press(0, from);
  int worst = 0;
  for (int i = 1; i <= 30; ++i) {
    Engine::Step();
    Input::Move(0, from + Vec2(-8.0f * float(i), 0));
    worst = std::max(worst, windows.Differences());
  }
  Input::Release(0);
  for (int i = 0; i < 60; ++i) {
    Engine::Step();
    worst = std::max(worst, windows.Differences());
  }
  ASSERT_GT(std::abs(main->mainCam->node().position().x - before), 2) << "the camera followed the drag";
  ASSERT_EQ(main->stateManager->currentStateType(), StateType::Fever);
  // What crept less than the tolerance may be a pixel off at its edges; a wall left behind is most of them.
  EXPECT_LT(worst, 540 * 960 / 50);
}

}  // namespace
