/*
 * Checks how two mesh effects colour vertices by their position. ColorsAlong calls ModifyMesh on a
 * bare mesh, while the image checks go through the scene and so also cover changes to the angle
 * and the enabled state.
 */
#include "core/effects/DirectionalGradation.h"
#include "core/effects/RainbowUIEffect.h"
#include "engine/draw/UIImage.h"
#include "support/EngineTest.h"

namespace {

using DirectionalEffectTest = EngineTest;

std::vector<Color> ColorsAlong(MeshEffect& effect, std::initializer_list<float> places) {
  Mesh mesh;
  for (const float x : places) mesh.AddVertex({x, 0}, Color{});
  effect.ModifyMesh(mesh);
  const auto colors = std::views::transform(mesh.vertices, &UIVertex::color);
  return {colors.begin(), colors.end()};
}

TEST_F(DirectionalEffectTest, AGradationReachesItsColourAtTheFarEnd) {
  scene.SetSize({100, 100});
  auto& image = scene.Add<UIImage>();
  // Asking for the mesh before the effect exists means that the later checks hold only if the
  // effect reaches a mesh already asked for.
  image.mesh();
  auto& effect = scene.Add<DirectionalGradation>();
  effect.color = {0, 0, 0, 0};
  EXPECT_EQ(ColorsAlong(effect, {-50, 0, 50}),
            (std::vector{Color{}, Color::Hex(0x7F7F7F, 127 / 255.0f), effect.color}));
  // Two vertices at one place span no distance, so there is nothing to divide by and the colours
  // stay as they were.
  EXPECT_EQ(ColorsAlong(effect, {5, 5}), std::vector(2, Color{}));

  effect.angle = 90;
  EXPECT_EQ(image.mesh().vertices[1].color, effect.color);
  effect.SetEnabled(false);
  EXPECT_EQ(image.mesh().vertices[1].color, Color{});
}

// Hue follows the share of the span: 150 lies a quarter of the way from 100 to 300, which is 90
// degrees or 7FFF00. A startHue of 1.5 counts as 0.5, and a zero dividingLength gives each vertex
// the start hue.
TEST_F(DirectionalEffectTest, ARainbowRunsOnceAroundTheCircle) {
  auto& effect = scene.Add<RainbowUIEffect>();
  const Color red = Color::Hex(0xFF0000), cyan = Color::Hex(0x00FFFF);
  EXPECT_EQ(ColorsAlong(effect, {100, 150, 200, 300}), (std::vector{red, Color::Hex(0x7FFF00), cyan, red}));
  effect.startHue = 1.5f;
  EXPECT_EQ(ColorsAlong(effect, {100, 200, 300}), (std::vector{cyan, red, cyan}));
  effect.dividingLength = 0;
  EXPECT_EQ(ColorsAlong(effect, {100, 200, 300}), std::vector(3, cyan));
}

}  // namespace
