#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

// After Linear, each family comes as in, out and in-out; Eased relies on that order.
VORLAPET_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
              InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
              InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
              InOutElastic, InBounce, OutBounce, InOutBounce)

/// Progress at `t` in [0, 1]: exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

/// A smooth line through (time, value) keys in rising time, level at each key and beyond the ends.
struct Curve {
  std::vector<Vec2> keys;

  float Evaluate(float time) const;
};

/// The point at `t` in [0, 1] of the Catmull-Rom path through all points, by the length of its chords.
Vec3 CatmullRom(const std::vector<Vec3>& points, float t);
