#include <gmock/gmock.h>

#include <numbers>

#include "DrawTest.h"
#include "engine/draw/Atlas.h"
#include "engine/text/UIText.h"
#include "support/SoftwareWindow.h"

namespace {

using DamageTest = DrawTest;

DrawList::Shape SquareShape(float x, float y, float size = 10) {
  DrawList::Shape shape{nullptr, {0, 0, 100, 100}, {}, false};
  const SDL_FPoint corners[] = {{x, y + size}, {x, y}, {x + size, y}, {x + size, y + size}};
  for (int i = 0; i < 4; ++i) shape.corners[i] = {corners[i], {255, 0, 0, 255}, {0, 0}};
  return shape;
}

constexpr SDL_Rect Window{0, 0, 100, 100};

TEST_F(DamageTest, SlowMovesWaitAndAddUpWhileFastOnesDrawAtOnce) {
  DamageTracker tracker;
  std::vector shapes{SquareShape(10, 10), SquareShape(60, 60)};
  EXPECT_TRUE(tracker.Track(shapes, Window, true).isWhole);
  EXPECT_TRUE(tracker.Track(shapes, Window, true).isNone());

  // A creeping shape is drawn once its moves add up, and no sooner than every few frames.
  int drawings = 0;
  for (int frame = 0; frame < 30; ++frame) {
    shapes[0] = SquareShape(10 + 0.2f * float(frame + 1), 10);
    const auto& damage = tracker.Track(shapes, Window, true);
    ASSERT_FALSE(damage.isWhole);
    drawings += damage.isNone() ? 0 : 1;
  }
  EXPECT_THAT(drawings, testing::AllOf(testing::Ge(5), testing::Le(10)));

  // A leap is drawn in the next frame, where it was and where it is but not between.
  shapes[1] = SquareShape(80, 60);
  const auto& leap = tracker.Track(shapes, Window, true);
  ASSERT_EQ(leap.areas.size(), 2u);
  EXPECT_EQ(leap.areas[0].x, 58);
  EXPECT_EQ(leap.areas[1].x, 78);
  EXPECT_EQ(leap.areas[1].w, 14);
  // A short move is one area over both.
  shapes[1] = SquareShape(83, 60);
  const auto& step = tracker.Track(shapes, Window, true);
  ASSERT_EQ(step.areas.size(), 1u);
  EXPECT_EQ(step.areas[0].x, 78);
  EXPECT_EQ(step.areas[0].w, 17);

  // Another picture or a target that cannot draw areas: everything.
  shapes[0].corners[0].tex_coord.x = 0.5f;
  shapes[0].corners[0].position.x += 30;
  EXPECT_TRUE(tracker.Track(shapes, Window, false).isWhole);
  tracker.Invalidate();
  EXPECT_TRUE(tracker.Track(shapes, Window, true).isWhole);
}

TEST_F(DamageTest, ManyScatteredChangesStayFewAreasApartOrBecomeAWholeFrame) {
  DamageTracker tracker;
  std::vector<DrawList::Shape> shapes;
  for (int i = 0; i < 20; ++i) shapes.push_back(SquareShape(float(i % 5) * 20, float(i / 5) * 20, 4));
  tracker.Track(shapes, Window, true);
  for (int i = 0; i < 12; ++i) shapes[i].corners[0].position.y += 3;
  const auto& some = tracker.Track(shapes, Window, true);
  ASSERT_FALSE(some.isWhole);
  EXPECT_LE(some.areas.size(), 8u);
  for (std::size_t a = 0; a < some.areas.size(); ++a) {
    for (std::size_t b = a + 1; b < some.areas.size(); ++b)
      EXPECT_FALSE(SDL_HasIntersection(&some.areas[a], &some.areas[b]));
  }
  for (auto& shape : shapes) {
    for (auto& corner : shape.corners) corner.position = {corner.position.x + 12, corner.position.y + 12};
  }
  EXPECT_TRUE(tracker.Track(shapes, Window, true).isWhole);
}

DrawList::Shape SheetShape(bool isVeil) {
  DrawList::Shape sheet = SquareShape(-5, -5, 110);
  for (auto& corner : sheet.corners)
    corner = {corner.position, {0, 0, 0, 128}, {Atlas::WhiteUv.x, Atlas::WhiteUv.y}};
  sheet.isVeil = isVeil;
  return sheet;
}

TEST_F(DamageTest, AShapeThatComesOrGoesIsDrawnWhereItIsOrWas) {
  DamageTracker tracker;
  std::vector shapes{SquareShape(10, 10), SquareShape(40, 40), SquareShape(70, 70)};
  tracker.Track(shapes, Window, true);
  // One comes between the others, while the last moves.
  shapes.insert(shapes.begin() + 1, SquareShape(10, 70));
  shapes[3] = SquareShape(72, 70);
  const auto& come = tracker.Track(shapes, Window, true);
  ASSERT_FALSE(come.isWhole);
  ASSERT_EQ(come.areas.size(), 2u);
  EXPECT_EQ(come.areas[0].x, 8);
  EXPECT_EQ(come.areas[0].y, 68);
  EXPECT_EQ(come.areas[1].x, 68);
  EXPECT_EQ(come.areas[1].w, 16);
  EXPECT_EQ(tracker.shown().size(), 4u);
  EXPECT_EQ(tracker.shown()[3].corners[0].position.x, 72);
  // The first goes.
  shapes.erase(shapes.begin());
  const auto& gone = tracker.Track(shapes, Window, true);
  ASSERT_EQ(gone.areas.size(), 1u);
  EXPECT_EQ(gone.areas[0].x, 8);
  EXPECT_EQ(gone.areas[0].y, 8);
  EXPECT_EQ(tracker.shown()[0].corners[0].position.y, 80);
  // A veil that comes, or a target that cannot draw areas: everything.
  shapes.push_back(SheetShape(true));
  EXPECT_TRUE(tracker.Track(shapes, Window, true).isWhole);
  shapes.pop_back();
  EXPECT_TRUE(tracker.Track(shapes, Window, true).isWhole);
  shapes.pop_back();
  EXPECT_TRUE(tracker.Track(shapes, Window, false).isWhole);
}

/// The pieces of one picture, as the slices of a button, are drawn where they are all together, so that a
/// piece that only crept stays joined to one that moved; a shape of its own that crept still waits.
TEST_F(DamageTest, ThePiecesOfAPictureAreTakenAsShownTogether) {
  DamageTracker tracker;
  // Pieces from edge to edge, each joined to the one before it, and a square apart.
  const auto picture = [](std::initializer_list<float> edges) {
    std::vector<DrawList::Shape> shapes;
    for (auto edge = edges.begin(); edge + 1 != edges.end(); ++edge) {
      DrawList::Shape piece = SquareShape(*edge, 40);
      for (SDL_Vertex* corner : {&piece.corners[2], &piece.corners[3]}) corner->position.x = edge[1];
      piece.joinsPrevious = !shapes.empty();
      shapes.push_back(piece);
    }
    shapes.push_back(SquareShape(85, 10));
    return shapes;
  };
  const auto trackUntilDrawn = [&](const std::vector<DrawList::Shape>& shapes) {
    for (int frame = 0; frame < DamageTracker::SlowFrames; ++frame) {
      if (!tracker.Track(shapes, Window, true).isNone()) return;
    }
  };
  const auto shownEdges = [&] {
    std::vector<float> edges;
    for (const DrawList::Shape& shape : tracker.shown()) edges.push_back(shape.corners[0].position.x);
    return edges;
  };
  tracker.Track(picture({20, 30, 70, 80}), Window, true);
  // Grown from its middle, the ends moving a pixel and the joins less than the tolerance.
  std::vector shapes = picture({19, 29.7f, 70.3f, 81});
  shapes.back() = SquareShape(85.3f, 10);
  trackUntilDrawn(shapes);
  EXPECT_THAT(shownEdges(), testing::ElementsAre(19, 29.7f, 70.3f, 85));
  // A piece comes as its neighbours creep: they come with it.
  shapes = picture({19.3f, 30, 50, 70, 80.7f});
  trackUntilDrawn(shapes);
  EXPECT_THAT(shownEdges(), testing::ElementsAre(19.3f, 30, 50, 70, 85));
}

TEST_F(DamageTest, BehindAVeilThePictureHoldsStillWhileWhatIsOnItMoves) {
  DamageTracker tracker;
  std::vector shapes{SquareShape(10, 10), SheetShape(true), SquareShape(60, 60)};
  EXPECT_TRUE(tracker.Track(shapes, Window, true).isWhole);
  shapes[0] = SquareShape(30, 10);
  for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(tracker.Track(shapes, Window, true).isNone());
  shapes[2] = SquareShape(80, 60);
  const auto& above = tracker.Track(shapes, Window, true);
  ASSERT_EQ(above.areas.size(), 2u);
  EXPECT_EQ(above.areas[0].x, 58);
  EXPECT_EQ(tracker.shown()[0].corners[0].position.x, 10) << "the shape behind is drawn where it was shown";
  // Once the veil fades or goes, everything is drawn as it is.
  shapes[1].corners[0].color.a = 100;
  EXPECT_TRUE(tracker.Track(shapes, Window, true).isWhole);
}

/// The same sheet, when no dialog laid it (a night that darkens the room), hides nothing from the tracker.
TEST_F(DamageTest, ASheetThatIsNoVeilLetsWhatLiesBelowItMove) {
  DamageTracker tracker;
  std::vector shapes{SquareShape(10, 10), SheetShape(false), SquareShape(60, 60)};
  tracker.Track(shapes, Window, true);
  shapes[0] = SquareShape(30, 10);
  const auto& below = tracker.Track(shapes, Window, true);
  ASSERT_EQ(below.areas.size(), 2u);
  EXPECT_EQ(below.areas[0].x, 8);
  EXPECT_EQ(tracker.shown()[0].corners[0].position.x, 30);
}

/// Two windows see the same scene move: one is drawn whole each frame, the other only where it changed.
TEST_F(DamageTest, DrawingOnlyTheChangesShowsWhatDrawingEverythingShows) {
  const SoftwareWindow whole(108, 192), changed(108, 192);
  Renderer drawsAll(whole.renderer()), drawsChanges(changed.renderer());

  Box(canvas, {0, 0}, {1080, 1920}).Add<UIImage>("", Color::Hex(0x336699));
  std::vector<Node*> moving;
  for (int i = 0; i < 6; ++i) {
    auto& square = Square(scene, i % 2 ? Red : Green, Vec3(float(i) - 3, float(i % 3) * 2 - 2, 0));
    square.node().SetAngle(float(i) * 10);
    moving.push_back(&square.node());
  }
  // Between them, one that comes and goes.
  Node& blinking = Square(scene, Blue, Vec3(0, 3, 0)).node();
  moving.insert(moving.begin() + 3, &blinking);
  int drawnInAreas = 0;
  for (int frame = 0; frame < 120; ++frame) {
    for (std::size_t i = 0; i < moving.size(); ++i) {
      const float speed = i < 3 ? 0.01f : 0.2f;
      moving[i]->SetLocalPosition(moving[i]->localPosition() + Vec3(speed, speed / 2, 0));
    }
    if (frame % 10 == 5) blinking.SetActive(!blinking.isActive());
    Engine::Step();
    drawsAll.Draw();
    const auto& damage = drawsChanges.DrawChanges();
    drawnInAreas += damage.isWhole || damage.isNone() ? 0 : 1;
    SDL_RenderFlush(whole.renderer());
    SDL_RenderFlush(changed.renderer());
    if (damage.isNone()) continue;
    // What moved less than the tolerance may still be a pixel off, and a missing square is a thousand.
    ASSERT_LT(PixelsApart(whole, changed), 400) << "in frame " << frame;
  }
  EXPECT_GT(drawnInAreas, 20);
}

/// A label that pulses, as a button's does, while one window draws only what changed: its letters are drawn
/// where they are or where they were all together, never some of each, which would set one a pixel apart.
/// So each picture that window shows is one that a window drawn whole shows at the same frame.
TEST_F(DamageTest, TheLettersOfAPulsingTextAreDrawnTogether) {
  Screen::Resize({540, 960});
  const SoftwareWindow whole(540, 960), changed(540, 960);
  Renderer drawsAll(whole.renderer()), drawsChanges(changed.renderer());

  Box(canvas, {0, 0}, {1080, 1920}).Add<UIImage>("", Color::Hex(0xFFF8EC));
  Node& label = Box(canvas, {0, 0}, {900, 200});
  label.Add<UIText>("Butterflies, a little gloomy", 64);
  int drawnInAreas = 0;
  for (int frame = 0; frame < 144; ++frame) {
    label.SetLocalScale(1.03f - 0.03f * std::cos(float(frame) * std::numbers::pi_v<float> / 36));
    Engine::Step();
    const auto& damage = drawsChanges.DrawChanges();
    if (damage.isNone()) continue;
    drawnInAreas += damage.isWhole ? 0 : 1;
    drawsAll.Draw();
    SDL_RenderFlush(whole.renderer());
    SDL_RenderFlush(changed.renderer());
    ASSERT_EQ(PixelsApart(whole, changed), 0) << "in frame " << frame;
  }
  EXPECT_GT(drawnInAreas, 10);
}

/// An area is drawn from only the shapes that reach it: a mesh's triangles elsewhere are not handed over.
TEST_F(DamageTest, AnAreaIsBuiltFromOnlyTheShapesThatReachIt) {
  const SoftwareWindow window(100, 100);
  DrawList list(window.renderer());
  const auto triangle = [](float left, float top) {
    DrawList::Shape shape = SquareShape(left, top);
    shape.isTriangle = true;
    shape.corners[3] = shape.corners[2];
    return shape;
  };
  const SDL_Rect area{40, 40, 20, 20};
  // Left and top of a ten-pixel triangle, and whether the area takes it.
  const struct {
    float left, top;
    bool isTaken;
  } cases[] = {
      {45, 45, true},     // inside
      {10, 10, false},    // far away
      {30, 45, false},    // its right edge on the area's left edge
      {30.2f, 45, true},  // a fifth of a pixel over it
      {60, 45, false},    // its left edge on the area's right edge
      {59.8f, 45, true},  // just over it
      {45, 30, false},    // its bottom edge on the area's top
      {45, 60, false},    // its top edge on the area's bottom
      {45, 59.5f, true},  // half a pixel over it
  };
  for (const auto& each : cases) {
    const std::vector shapes{triangle(each.left, each.top)};
    list.Build(shapes, std::span(&area, 1));
    EXPECT_EQ(list.triangleCount(), each.isTaken ? 1 : 0) << each.left << ", " << each.top;
  }
  // Drawn whole, each shape is held to its own clip.
  const std::vector shapes{triangle(45, 45), triangle(150, 45), triangle(-20, 45)};
  list.Build(shapes, {});
  EXPECT_EQ(list.triangleCount(), 1);
}

/// An area is filled with the background only where no opaque picture, upright and with opaque corners,
/// paints over it: alone or with others, as the tiles of a wall do.
TEST_F(DamageTest, TheBackgroundIsFilledOnlyWhereNoOpaquePictureHidesIt) {
  const SoftwareWindow window(100, 100);
  DrawList list(window.renderer());
  const auto opaque = [](float left, float top, float width, float height) {
    DrawList::Shape shape = SquareShape(left, top);
    const SDL_FPoint corners[] = {
        {left, top + height}, {left, top}, {left + width, top}, {left + width, top + height}};
    for (int i = 0; i < 4; ++i) shape.corners[i].position = corners[i];
    shape.isOpaque = true;
    return shape;
  };
  const auto translucent = [&] {
    DrawList::Shape shape = opaque(30, 30, 40, 40);
    shape.corners[2].color.a = 200;
    return shape;
  };
  const auto turned = [&] {
    DrawList::Shape shape = opaque(30, 30, 40, 40);
    shape.corners[1].position.x += 3;
    return shape;
  };
  const auto clipped = [&] {
    DrawList::Shape shape = opaque(30, 30, 40, 40);
    shape.clip = {0, 0, 50, 100};
    return shape;
  };
  const auto seeThrough = [&] {
    DrawList::Shape shape = opaque(30, 30, 40, 40);
    shape.isOpaque = false;
    return shape;
  };
  const auto triangle = [&] {
    DrawList::Shape shape = opaque(30, 30, 40, 40);
    shape.isTriangle = true;
    return shape;
  };
  const SDL_Rect area{40, 40, 20, 20};
  const struct {
    const char* what;
    std::vector<DrawList::Shape> shapes;
    int uncovered;
  } cases[] = {
      {"covering it", {opaque(30, 30, 40, 40)}, 0},
      {"two tiles meeting in it", {opaque(30, 30, 20, 40), opaque(50, 30, 20, 40)}, 0},
      {"half of it", {opaque(30, 30, 20, 40)}, 200},
      {"a square in its middle, snapped to whole pixels", {opaque(45.4f, 45.4f, 10, 10)}, 300},
      {"a square over its corner, and another over the first",
       {opaque(30, 30, 20, 20), opaque(35, 35, 10, 10)},
       300},
      {"covering it, cut by its clip to half", {clipped()}, 200},
      {"covering it with a translucent corner", {translucent()}, 400},
      {"covering it turned", {turned()}, 400},
      {"covering it, a triangle", {triangle()}, 400},
      {"covering it, a picture that is not opaque", {seeThrough()}, 400},
  };
  for (const auto& each : cases) {
    list.Build(each.shapes, std::span(&area, 1));
    int uncovered = 0;
    for (const SDL_Rect& rest : list.uncovered()) {
      SDL_Rect inside;
      EXPECT_TRUE(SDL_IntersectRect(&rest, &area, &inside) && SDL_RectEquals(&inside, &rest)) << each.what;
      uncovered += rest.w * rest.h;
    }
    EXPECT_EQ(uncovered, each.uncovered) << each.what;
  }
  // Drawn whole, the frame is cleared as a whole.
  list.Build(cases[0].shapes, {});
  EXPECT_TRUE(list.uncovered().empty());
}

}  // namespace
