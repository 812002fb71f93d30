/*
 * Projects each vertex onto the direction and hands `Recolor` its relative place between the two
 * extremes.
 */
#include "core/effects/DirectionalEffect.h"

void DirectionalEffect::ModifyMesh(Mesh& mesh) {
  if (mesh.vertices.empty()) return;
  const Vec2 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
  const auto along = [direction](const UIVertex& vertex) { return glm::dot(direction, vertex.position); };
  const auto [first, last] = std::ranges::minmax(mesh.vertices, {}, along);
  // At angle 0, vertices from x = 10 to x = 60 give start 10 and length 50, so x = 35 gets
  // progress 0.5.
  const float start = along(first), length = along(last) - start;
  if (length == 0) return;
  for (UIVertex& vertex : mesh.vertices)
    vertex.color = Recolor(vertex.color, Clamp01((along(vertex) - start) / length));
}

Color DirectionalEffect::Blend(Color from, Color to, float progress) {
  const auto blend = [&](float Color::* channel) {
    const auto steps = [channel](Color color) { return std::nearbyint(Clamp01(color.*channel) * 255); };
    // Halfway from 0 to 1 is 127.5 steps, which is cut to 127 and returned as 127/255.
    return std::trunc(Lerp(steps(from), steps(to), progress)) / 255;
  };
  return {blend(&Color::r), blend(&Color::g), blend(&Color::b), blend(&Color::a)};
}
