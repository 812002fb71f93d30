#pragma once

#include "engine/base/Math.h"

/// The surface the game is shown on, in pixels from the bottom left.
class Screen {
public:
  static Vec2 size() { return _size; }
  static float width() { return _size.x; }
  static float height() { return _size.y; }
  static Rect safeArea() { return {Vec2(0), _size}; }
  /// As if the window were a phone five inches tall, so that a gesture feels alike at any size.
  static float dpi() { return _size.y / 5; }

  static void Resize(Vec2 size) { _size = glm::max(size, Vec2(1)); }

private:
  static inline Vec2 _size{540, 960};
};
