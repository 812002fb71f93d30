#pragma once

#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/UIImage.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

inline constexpr Color Red = Color::Hex(0xFF0000), Green = Color::Hex(0x00FF00), Blue = Color::Hex(0x0000FF);
inline constexpr Color Black = Color::Hex(0), White = Color::Hex(0xFFFFFF);

/// A black screen of a tenth of the canvas's size, with a camera and a canvas.
class DrawTest : public EngineTest {
protected:
  DrawTest() {
    Screen::Resize({108, 192});
    camera.background = Black;
    canvas.Add<Canvas>();
  }
  ~DrawTest() override { Screen::Resize({540, 960}); }

  static Node& Box(Node& parent, Vec2 position, Vec2 size) {
    Node& box = parent.AddChild("box");
    box.SetAnchoredPosition(position);
    box.SetSize(size);
    return box;
  }

  /// Four world units, or 32 pixels, across.
  static SpriteRenderer& Square(Node& parent, Color color, Vec3 position = Vec3(0)) {
    static const Sprite white = Sprite::FromBitmap(Bitmap(320, 320, {255, 255, 255, 255}));
    auto& square = parent.AddChild("square").Add<SpriteRenderer>(white);
    square.SetColor(color);
    square.node().SetLocalPosition(position);
    return square;
  }

  /// Whether the screen shows about that colour at a point in canvas units from its middle.
  static testing::AssertionResult Shows(Color color, Vec2 point = Vec2(0)) {
    const Pixel pixel = Renderer::Capture().at(54 + FloorToInt(point.x / 10), 95 - FloorToInt(point.y / 10));
    const Vec3 seen(pixel.r, pixel.g, pixel.b);
    if (glm::distance(seen, Vec3(color.r, color.g, color.b) * 255.0f) < 8) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << seen.x << " " << seen.y << " " << seen.z;
  }

  Camera& camera = scene.AddChild("camera").Add<Camera>();
  Node& canvas = scene.AddChild("canvas");
};
