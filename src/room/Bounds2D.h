#pragma once

#include "engine/scene/Node.h"

/// A rectangle around its node, lying on the floor or standing along the wall.
class Bounds2D : public Component {
public:
  /// Whether its second axis is z rather than y.
  bool isXZ;
  float width, height;

  Bounds2D(bool isXZ, float width, float height) : isXZ(isXZ), width(width), height(height) {}

  /// Makes one on a new child of `parent`.
  static Bounds2D& OnFloor(Node& parent, std::string name, Vec3 center, Vec2 size);
  static Bounds2D& OnWall(Node& parent, std::string name, Vec3 center, Vec2 size);

  int secondAxis() const { return isXZ ? 2 : 1; }
  float left() const { return node().position().x - width / 2; }
  float right() const { return node().position().x + width / 2; }
  float bottom() const { return node().position()[secondAxis()] - height / 2; }
  float top() const { return node().position()[secondAxis()] + height / 2; }

  Vec3 RandomVector() const { return RandomInside(Vec2(0)); }
  /// A point at which the obstacle lies wholly inside; one that is too deep or tall gets the middle.
  Vec3 RandomVector(const Bounds2D& obstacle) const {
    return RandomInside({obstacle.width, obstacle.height});
  }
  /// The move that brings the other inside. Where it cannot fit, the left and the bottom edge win.
  Vec3 MoveToContain(const Bounds2D& other) const;

private:
  Vec3 RandomInside(Vec2 obstacleSize) const;
};
