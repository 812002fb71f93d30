#pragma once

#include <functional>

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

  /// Pictures a second at most; 0 or less draws whenever the picture changed.
  static inline int targetFrameRate = 0;
  /// 0 draws at once; 1 or more waits for that many display refreshes.
  static inline int vSyncCount = 1;
  /// Asks for another size: the window takes it, or without one the screen itself.
  static void RequestSize(Vec2 size) { requestSize ? requestSize(size) : Resize(size); }
  static inline std::function<void(Vec2)> requestSize;

private:
  static inline Vec2 _size{540, 960};
};
