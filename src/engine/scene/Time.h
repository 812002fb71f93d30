#pragma once

#include <cstdint>

/// Game time, in seconds. Logic steps at a fixed 60 Hz; frames go on when the scale is 0.
class Time {
public:
  static constexpr float Step = 1.0f / 60;

  static double now() { return _now; }
  static float delta() { return Step * scale; }
  static double unscaledNow() { return static_cast<double>(_frame) * Step; }
  static int64_t frame() { return _frame; }

  static inline float scale = 1;

private:
  friend class Engine;

  static void Advance() {
    ++_frame;
    _now += delta();
  }

  static inline int64_t _frame = 0;
  static inline double _now = 0;
};
