/*
 * Checks which graphic ends up on top, both in what is drawn and in what a press finds. World
 * sprites and canvas images are laid over the middle of the screen, and each step changes one
 * property before looking again. Steps build on the ones before them within a test, so their order
 * matters.
 */
#include "DrawTest.h"
#include "engine/draw/ClipRect.h"
#include "engine/draw/FadeGroup.h"
#include "engine/draw/SortingGroup.h"

namespace {

using DrawOrderTest = DrawTest;

// The point is measured from the middle of the screen in canvas units, ten to a pixel.
Handle<Graphic> Pressed(Vec2 point = Vec2(0)) {
  return Graphic::At(Screen::size() / 2.0f + point / 10.0f);
}

TEST_F(DrawOrderTest, SortsByLayerThenOrderThenDepthOverWorldAndCanvas) {
  Square(scene, Red, {0, 0, 1});
  SpriteRenderer& far = Square(scene, Green, {0, 0, 2});
  EXPECT_TRUE(Shows(Red));
  far.sortingOrder = 1;
  EXPECT_TRUE(Shows(Green));
  Box(canvas, {0, 0}, {200, 200}).Add<UIImage>("", Blue);
  EXPECT_TRUE(Shows(Blue));
  // The order of 2000 lifts the world sprite above the canvas image.
  far.SetSorting(SortingLayer::UI, 2000);
  EXPECT_TRUE(Shows(Green));
  far.node().SetLayer(Layer::UI);
  EXPECT_TRUE(Shows(Blue)) << "no camera sees that layer";
}

TEST_F(DrawOrderTest, AGroupSortsAsOnePieceInTheWorldAndInsideAPopup) {
  Node& figure = scene.AddChild("figure");
  figure.Add<SortingGroup>();
  figure.SetLocalPosition({0, 0, 5});
  Square(figure, Green).sortingOrder = 99;
  Square(figure, Red);
  EXPECT_TRUE(Shows(Green));
  Square(scene, Blue, {0, 0, 1});
  // The 99 counts only inside the group, which as a whole lies at depth 5, behind Blue at 1.
  EXPECT_TRUE(Shows(Blue));

  Node& popup = Box(canvas, {0, 0}, {200, 600});
  popup.Add<UIImage>();
  figure.SetParent(popup);
  figure.SetLocalScale(Sprite::UnitsPerWorldUnit);
  popup.Add<ClipRect>();
  EXPECT_TRUE(Shows(Green));
  // The popup clips at 100 from its middle, so 130 shows what lies behind.
  EXPECT_TRUE(Shows(Blue, {130, 0}));
  figure.Add<FadeGroup>(0.0f);
  EXPECT_TRUE(Shows(White));
}

TEST_F(DrawOrderTest, PressesGoToTheTopmostGraphicThatCatchesThem) {
  auto& back = Box(canvas, {0, 0}, {800, 800}).Add<UIImage>();
  Node& list = Box(canvas, {0, 0}, {200, 200});
  list.Add<ClipRect>();
  auto& cell = Box(list, {0, 0}, {600, 100}).Add<UIImage>();
  EXPECT_EQ(Pressed().get(), &cell);
  // The cell reaches 300 to the side, but its list clips it at 100.
  EXPECT_EQ(Pressed({250, 0}).get(), &back);
  EXPECT_FALSE(Pressed({0, 900}));
  cell.node().SetAngle(90);
  // Turned upright, the cell reaches only 50 to the side.
  EXPECT_EQ(Pressed({80, 0}).get(), &back);

  auto& fade = list.Add<FadeGroup>(0.0f);
  fade.interactable = false;
  // Neither zero alpha nor a group that is not interactable lets a press through; only
  // blocksRaycasts does.
  EXPECT_EQ(Pressed().get(), &cell);
  EXPECT_FALSE(FadeGroup::IsInteractable(cell.node()));
  fade.blocksRaycasts = false;
  EXPECT_EQ(Pressed().get(), &back);
  canvas.Get<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(Pressed());
}

TEST_F(DrawOrderTest, ANestedCanvasLiftsACellOutOfItsListAndOverABackdrop) {
  Node& list = Box(canvas, {0, 0}, {200, 200});
  list.Add<ClipRect>();
  auto& cell = Box(list, {0, 0}, {600, 100}).Add<UIImage>("", Red);
  Node& overlay = scene.AddChild("overlay");
  overlay.Add<Canvas>(1000);
  auto& backdrop = overlay.Add<UIImage>("", Blue);

  // A canvas of its own frees the cell from the list's clip and puts its 2000 over the overlay's
  // 1000, without resizing it to the screen.
  auto& lift = cell.node().Add<Canvas>(2000);
  EXPECT_TRUE(Shows(Red, {250, 0}));
  EXPECT_EQ(Pressed({250, 0}).get(), &cell);
  EXPECT_EQ(cell.node().size(), Vec2(600, 100));
  lift.RemoveFromNode();
  Frames(1);
  EXPECT_EQ(Pressed().get(), &backdrop);
}

TEST_F(DrawOrderTest, ACanvasFillsAPitchedCameraAtAnyAspect) {
  camera.node().SetRotation(FromEuler({30, 0, 0}));
  camera.node().SetPosition({1, 10, -17});
  const Vec3 screen = camera.WorldToScreen({2, 0, 3});
  EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), Vec3(2, 0, 3)), 1e-4f);
  // Two units of depth at a 30 degree pitch rise by 2 * sin 30 = 1 unit, here 8 pixels.
  EXPECT_NEAR(camera.WorldToScreen({2, 0, 5}).y - screen.y, 8, 1e-3) << "depth shows at half its length";

  canvas.Get<Canvas>()->SetCamera(camera);
  // The canvas keeps at least 1080 by 1920 units: the narrow window is bound by its width, the
  // square one by its height, and both come to two units a pixel.
  for (const auto& [window, units] :
       {std::pair(Vec2(540, 1200), Vec2(1080, 2400)), {{960, 960}, {1920, 1920}}}) {
    Screen::Resize(window);
    Frames(1);
    EXPECT_EQ(canvas.size(), units);
    EXPECT_LT(glm::distance(ScreenRectOf(canvas).max, window), 0.01f);
    EXPECT_LT(glm::distance(ScreenToLocal(canvas, {0, 0}), -units / 2.0f), 0.1f);
  }
}

}  // namespace
