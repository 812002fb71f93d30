#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is x right, y up, z away from the viewer. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// A rotation about z, then x, then y. A positive x pitches the view down; a positive z turns anticlockwise.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: `t` outside [0, 1] overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return static_cast<T>(from + (to - from) * t);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
  return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
  return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
  return static_cast<int>(std::ceil(value));
}

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

/// Distances inward from the four sides of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  Vec2 total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

/// Straight (not premultiplied) RGBA in [0, 1]; opaque white by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  /// Hue, saturation and value, each in [0, 1].
  static Color FromHsv(float hue, float saturation, float value);
  /// "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  std::string ToHex() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};
