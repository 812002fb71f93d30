/*
 * Turns progress or time into a value by a named ease, a keyed curve or a path through points.
 * Only the In form of each ease family is written out, and Eased mirrors it for the other two.
 */
#include "engine/tween/Ease.h"

#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Runs backwards from the end: t = 0.5 gives u = 1.375, on the second arc, and so 0.25 - 0.125² =
// 0.234.
float InBounce(float t) {
  const float u = (1 - t) * 2.75f;
  const auto arc = [u](float middle, float height) { return height - (u - middle) * (u - middle); };
  if (u < 1) return arc(0, 1);
  if (u < 2) return arc(1.5f, 0.25f);
  return u < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

// In the order of the families in Ease, because Eased finds a curve by its position.
constexpr float (*InCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // InOutQuad is number 6, so 5 / 3 picks the second curve and 5 % 3 the in-out case. At t = 0.75
  // that gives 1 - 0.25 / 2 = 0.875.
  const auto in = InCurves[(ToInt(ease) - 1) / 3];
  switch ((ToInt(ease) - 1) % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return time;
  const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  // The earlier key is at or before time and the next one after it, so the span is never zero,
  // even with two keys at one time.
  return Lerp(next[-1].y, next->y, glm::smoothstep(next[-1].x, next->x, time));
}

Vec3 CatmullRom(const std::vector<Vec3>& points, float t) {
  const int last = static_cast<int>(points.size()) - 1;
  const auto point = [&](int index) { return points.at(std::clamp(index, 0, last)); };
  const auto chord = [&](int index) { return glm::distance(point(index), point(index + 1)); };
  if (t >= 1) return point(last);

  float distance = 0;
  for (int i = 0; i < last; ++i) distance += chord(i) * std::max(t, 0.0f);
  // Chords of 3 and 1 at t = 0.875 give a distance of 3.5, which leaves 0.5 on the second chord.
  // Stopping at the last chord keeps rounding from running past the end.
  int i = 0;
  while (i < last - 1 && distance >= chord(i)) distance -= chord(i++);
  const float u = chord(i) > 0 ? distance / chord(i) : 0;
  const Vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
  return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}
