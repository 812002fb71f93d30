/*
 * Builds floor and wall rectangles on child nodes and works out moves and random points for them,
 * one axis at a time.
 */
#include "room/Bounds2D.h"

#include "engine/base/Random.h"

namespace {

Bounds2D& Make(Node& parent, std::string name, bool isXZ, Vec3 center, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(center);
  return node.Add<Bounds2D>(isXZ, size.x, size.y);
}

// Against an area from -8.25 to 8.25, a piece from 7 to 9 has a high gap of -0.75 and so moves by
// -0.75; one that is inside on both sides gets 0.
float Correction(float lowGap, float highGap) {
  return lowGap < 0 ? -lowGap : std::min(highGap, 0.0f);
}

}  // namespace

Bounds2D& Bounds2D::OnFloor(Node& parent, std::string name, Vec3 center, Vec2 size) {
  return Make(parent, std::move(name), true, center, size);
}

Bounds2D& Bounds2D::OnWall(Node& parent, std::string name, Vec3 center, Vec2 size) {
  return Make(parent, std::move(name), false, center, size);
}

Vec3 Bounds2D::MoveToContain(const Bounds2D& other) const {
  Vec3 move(Correction(other.left() - left(), right() - other.right()), 0, 0);
  move[secondAxis()] = Correction(other.bottom() - bottom(), top() - other.top());
  return move;
}

Vec3 Bounds2D::RandomInside(Vec2 obstacleSize) const {
  Vec3 point = node().position();
  point.x = Random::Range(left() + obstacleSize.x / 2, right() - obstacleSize.x / 2);
  const float low = bottom() + obstacleSize.y / 2, high = top() - obstacleSize.y / 2;
  // Without room to spare, the point keeps the node's own middle on this axis.
  if (low < high) point[secondAxis()] = Random::Range(low, high);
  return point;
}
