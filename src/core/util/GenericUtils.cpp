/*
 * Random vectors, a wrapping remainder, name conversion and the step from world to canvas
 * coordinates.
 */
#include "core/util/GenericUtils.h"

#include "engine/base/Random.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Screen.h"

Vec2 GenericUtils::RandomVector2(Vec2 min, Vec2 max) {
  return {Random::Range(min.x, max.x), Random::Range(min.y, max.y)};
}

Vec3 GenericUtils::RandomVector3(Vec3 min, Vec3 max) {
  return {RandomVector2(Vec2(min), Vec2(max)), Random::Range(min.z, max.z)};
}

float GenericUtils::fmod(float value, float divisor) {
  const float remainder = value - std::trunc(value / divisor) * divisor;
  // The truncated remainder has the value's sign, so -30 by 360 is lifted to 330.
  return remainder < 0 ? remainder + divisor : remainder;
}

std::string GenericUtils::ToSnakeCase(std::string_view name) {
  std::string snake;
  bool followsLowerCase = false;
  for (const char letter : name) {
    const bool isUpperCase = letter >= 'A' && letter <= 'Z';
    // Only a capital right after a lower-case letter starts a new word, so "FirstTV" gives
    // "first_tv".
    if (isUpperCase && followsLowerCase) snake += '_';
    snake += isUpperCase ? static_cast<char>(letter - 'A' + 'a') : letter;
    followsLowerCase = letter >= 'a' && letter <= 'z';
  }
  return snake;
}

Vec2 GenericUtils::ToCanvasPosition(Vec3 world, const Camera& camera, const Canvas& canvas) {
  // As a share of the screen, so 0.5 is the middle; on a canvas 800 wide, a share of 1 ends at x =
  // 400.
  const Vec2 viewport = Vec2(camera.WorldToScreen(world)) / Vec2(Screen::size());
  return (viewport - 0.5f) * canvas.node().size();
}
