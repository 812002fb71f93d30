#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

class Camera;
class Canvas;

/// Small helpers that belong nowhere else.
namespace GenericUtils {

/// Each component from its own range, the top included.
Vec2 RandomVector2(Vec2 min, Vec2 max);
Vec3 RandomVector3(Vec3 min, Vec3 max);

/// Halves go away from zero.
inline int MidRound(float value) {
  return static_cast<int>(std::lround(value));
}
/// Never negative for a positive divisor.
constexpr int mod(int value, int divisor) {
  return (value % divisor + divisor) % divisor;
}
float fmod(float value, float divisor);

/// "SaveFileBroken" gives "save_file_broken".
std::string ToSnakeCase(std::string_view name);
/// Japan standard time.
inline DateTime ToJstTime(DateTime utc) {
  return utc.AddHours(9);
}

/// Where the camera shows a world point, in the canvas's units from its centre.
Vec2 ToCanvasPosition(Vec3 world, const Camera& camera, const Canvas& canvas);

/// Ascending by the key; equals keep their order.
template <class Key = std::identity>
void InsertSort(auto& items, Key key = {}) {
  for (auto next = std::begin(items); next != std::end(items); ++next) {
    std::rotate(std::ranges::upper_bound(std::begin(items), next, std::invoke(key, *next), {}, key), next,
                std::next(next));
  }
}

}  // namespace GenericUtils
