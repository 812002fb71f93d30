/*
 * Drives the room camera with simulated fingers and wheel, and takes photos through the screenshot
 * flow. The helpers gesture from the middle of the screen and then let time pass, because the
 * camera eases towards its target. The tests then compare projected positions and picture bounds
 * with the screen, whose size some of them change.
 */
#include "RoomTest.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Screen.h"
#include "room/photo/ScreenshotFlow.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

class CameraTest : public RoomTest {
protected:
  CameraTest() { camera.touchEnabled = true; }
  // The screen size is shared by all tests, so the one that resizes must not leave its shape to
  // the next.
  ~CameraTest() override { Screen::Resize({540, 960}); }

  void Wheel(float notches) {
    Input::Move(0, Screen::size() / 2.0f);
    Input::TurnWheel(notches);
    Seconds(2);
  }

  void Drag(Vec2 step, int steps) {
    const Vec2 from = Screen::size() / 2.0f;
    Input::Press(0, from);
    for (int i = 1; i <= steps; ++i) {
      Frames(1);
      Input::Move(0, from + step * static_cast<float>(i));
    }
    // The finger rests for ten frames before it lifts, and the camera then gets time to settle.
    Frames(10);
    Input::Release(0);
    Seconds(1.5f);
  }

  /// Whether wall and floor reach all four corners of the screen.
  bool IsCovered() const {
    const auto onScreen = [](const SpriteRenderer& picture) {
      return View::Of(picture.node()).Place(picture.node()).Bounds(picture.localBounds());
    };
    const Rect wall = onScreen(*room.background->basicWall), floor = onScreen(*room.background->basicFloor);
    // Wall and floor must each span the full width, so the further right of the two left edges and
    // the further left of the two right edges decide.
    return wall.max.y >= Screen::height() && floor.min.y <= 0 && std::max(wall.min.x, floor.min.x) <= 0 &&
           std::min(wall.max.x, floor.max.x) >= Screen::width();
  }

  DraggableCamera& camera = *main.draggableCamera;
};

// Stands in as the current file system for as long as it lives, making every write fail as on a
// full disk.
struct FullDisk : FileSystem {
  FullDisk() { Use(this); }
  ~FullDisk() override { Use(nullptr); }
  void Write(const Path&, std::string_view, Flush) override { throw FileError("no space left"); }
};

}  // namespace

TEST_F(CameraTest, TheRoomFollowsTheFinger) {
  const Vec2 before = OnScreen(Vec3(0));
  Drag({3, -2}, 20);
  // Twenty steps of (3, -2) add up to (60, -40) pixels, and the room's origin must have moved as
  // far, within 3 pixels.
  EXPECT_LT(glm::distance(OnScreen(Vec3(0)) - before, Vec2(60, -40)), 3);
}

TEST_F(CameraTest, OnlyWallAndFloorShowAtAnyZoomAndShape) {
  Node& followed = scene.AddChild("followed");
  for (const Vec2 size : {Vec2(540, 960), Vec2(300, 960), Vec2(2560, 720)}) {
    Screen::Resize(size);
    for (const float way : {-1.0f, 1.0f}) {
      // Fifty notches overshoot the zoom range either way, so the camera has to stop at its limit.
      Wheel(50 * way);
      EXPECT_NEAR(camera.screenHalfHeight(), way > 0 ? camera.minDistance : camera.maxDistance, 0.01f);
      for (const float side : {-1.0f, 1.0f}) {
        Drag(Vec2(200 * side), 10);
        EXPECT_TRUE(IsCovered());
        // These are opposite corners of the floor, where a camera that centred its target would
        // show what lies beyond the room.
        followed.SetPosition(Vec3(8.25f, 0, 7) * side);
        camera.Focus(followed);
        Seconds(1.5f);
        EXPECT_TRUE(IsCovered());
        camera.Unfocus();
      }
    }
  }
}

TEST_F(CameraTest, ASecondFingerZoomsOnlyOnceItMoves) {
  Input::Press(0, {200, 500});
  Input::Press(1, {300, 500});
  Seconds(1);
  EXPECT_EQ(camera.screenHalfHeight(), camera.initialDistance);
  // Half of dpi is half an inch of spread, which zooms by half of zoomSpeed.
  Input::Move(1, {300 + Screen::dpi() / 2, 500});
  Seconds(2);
  EXPECT_NEAR(camera.screenHalfHeight(), camera.initialDistance - camera.zoomSpeed / 2, 0.01f);
}

TEST_F(CameraTest, ArrivalIsReportedOnce) {
  Node& followed = scene.AddChild("followed");
  followed.SetPosition({8, 0, -3});
  int arrivals = 0;
  camera.Focus(followed, [&] { ++arrivals; });
  Seconds(3);
  EXPECT_EQ(arrivals, 1);
  EXPECT_NEAR(OnScreen(followed.position()).x, Screen::width() / 2, 1);
}

TEST_F(CameraTest, APhotoIsTheMiddleOfTheScreen) {
  owner.StartRoutine(main.screenshotFlow->StartFlow("look", false));
  Frames(2);
  const Bitmap photo = Bitmap::Decode(FileSystem::Current().Read(Defines().config.screenshotPath()).value());
  EXPECT_EQ(photo.width(), 540);
  // The photo keeps the full width of the 540 by 960 screen but only 650 of its height.
  EXPECT_EQ(photo.height(), 650);
}

TEST_F(CameraTest, APhotoThatCannotBeSavedIsReportedAndLocksNothing) {
  const FullDisk disk;
  owner.StartRoutine(main.screenshotFlow->StartFlow("look", false));
  Seconds(1);
  EXPECT_TRUE(main.popupManager->current().As<NotificationPopup>());
  EXPECT_EQ(main.popupManager->countOfStack(), 1);
  EXPECT_EQ(Mgr::UI().lockCount(), 0);
}
