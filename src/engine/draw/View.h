#pragma once

#include "engine/draw/Affine.h"

class Node;

/// How a camera sees the world at one moment. Screen points are pixels from the bottom left; their z is
/// the distance in front of the camera.
struct View {
  Vec3 position{0};
  Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  float pixelsPerUnit = 1;

  /// What a canvas without a camera is seen through: its world positions are screen points.
  static View Overlay();
  /// The view of the node's canvas, else of the camera for its layer, else the overlay.
  static View Of(const Node& node);

  Vec3 ToScreen(Vec3 world) const;
  Vec3 ToWorld(Vec3 screen) const;
  /// Maps the node's own x and y to the screen.
  Affine Place(const Node& node) const;
};

/// The upright rectangle of screen pixels around a node's own rectangle.
Rect ScreenRectOf(const Node& node);
Vec2 ScreenPointOf(const Node& node);
/// The point of the node's plane under a screen point; zero for a node scaled to nothing.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
