#pragma once

#include "engine/base/Math.h"

/// Maps one plane onto another. Cameras are orthographic, so this is all it takes to put a node on screen.
struct Affine {
  Vec2 origin{0};
  Vec2 x{1, 0};
  Vec2 y{0, 1};

  Vec2 operator()(Vec2 point) const {
    return {origin.x + x.x * point.x + y.x * point.y, origin.y + x.y * point.x + y.y * point.y};
  }

  /// None when the plane is flattened to a line or a point.
  std::optional<Vec2> Unmap(Vec2 point) const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec2 offset = point - origin;
    return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / determinant;
  }

  /// The upright rectangle around a mapped one.
  Rect Bounds(Rect rect) const {
    const Vec2 middle = (*this)(rect.center());
    const Vec2 reach = (glm::abs(x * rect.width()) + glm::abs(y * rect.height())) * 0.5f;
    return {middle - reach, middle + reach};
  }

  /// How much the more stretched axis grows.
  float scale() const { return std::sqrt(std::max(x.x * x.x + x.y * x.y, y.x * y.x + y.y * y.y)); }
};
