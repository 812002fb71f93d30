/*
 * Converts between world, screen and node coordinates for a flat projection, in which distance
 * does not change size. `Of` chooses the view for a node, `Place` joins that view to the node's
 * transform, and the free functions at the end chain the two.
 */
#include "engine/draw/View.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Screen.h"

View View::Overlay() {
  // With one pixel per unit, the half screen subtracted in `ToScreen` is added back, so world x
  // and y come out unchanged.
  return {.position = Vec3(Screen::size() / 2.0f, 0)};
}

View View::Of(const Node& node) {
  // A canvas decides alone: if its root has no view the overlay is used, and the layer's camera is
  // not asked.
  if (const auto canvas = node.GetInParent<Canvas>()) return canvas->root().view().value_or(Overlay());
  const Handle<Camera> camera = Camera::For(node.layer());
  return camera ? camera->view() : Overlay();
}

Vec3 View::ToScreen(Vec3 world) const {
  const Vec3 offset = world - position;
  const Vec2 across(glm::dot(offset, right), glm::dot(offset, up));
  return {Screen::size() / 2.0f + across * pixelsPerUnit, glm::dot(offset, forward)};
}

Vec3 View::ToWorld(Vec3 screen) const {
  // Undoes `ToScreen` step by step, which holds while the three axes are perpendicular and of
  // length one.
  const Vec2 across = (Vec2(screen) - Screen::size() / 2.0f) / pixelsPerUnit;
  return position + right * across.x + up * across.y + forward * screen.z;
}

Affine View::Place(const Node& node) const {
  const glm::mat4& place = node.localToWorld();
  const auto project = [this](Vec3 axis) {
    return Vec2(glm::dot(axis, right), glm::dot(axis, up)) * pixelsPerUnit;
  };
  // Column 3 is the node's origin, a point, and goes through `ToScreen`. Columns 0 and 1 are
  // directions, so they are projected without the view's position.
  return {Vec2(ToScreen(place[3])), project(place[0]), project(place[1])};
}

Rect ScreenRectOf(const Node& node) {
  return View::Of(node).Place(node).Bounds(node.rect());
}

Vec2 ScreenPointOf(const Node& node) {
  return View::Of(node).ToScreen(node.position());
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return View::Of(node).Place(node).Unmap(screenPoint).value_or(Vec2(0));
}
