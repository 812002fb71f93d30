/*
 * Turns rotations into angles in degrees and back, and colours into hex text and back. FromEuler
 * fixes the order of turns that ToEuler must undo, so the two change together.
 */
#include "engine/base/Math.h"

#include <charconv>

#include <fmt/format.h>

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, y and z turn about the same axis, so z is taken as 0 and y
  // carries the whole turn.
  const bool isVertical = std::abs(sinX) > 0.999999f;
  const Vec3 angles(std::asin(sinX),
                    isVertical ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                    isVertical ? 0 : std::atan2(m[0][1], m[1][1]));
  // Brings negative angles into range: -90 becomes 270.
  return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    // Hue 0 gives red sector 5, clamped to 0, so full value; green and blue get sectors 3 and 1,
    // both reduced by the saturation.
    const float sector = glm::mod(offset + hue * 6, 6.0f);
    return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
  };
  return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means a character that is no hex digit.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.0f);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
