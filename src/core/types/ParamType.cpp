/*
 * Does arithmetic on the mark bits, where one axis's marks lie `AxisCount` bits apart.
 */
#include "core/types/ParamType.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>

int ToIndex(ParamType type) {
  const int bits = static_cast<int>(type);
  return bits > 0 ? static_cast<int>(std::lrint(std::log2(static_cast<float>(bits)))) : -1;
}

// Expects a single first or second mark; a third one would move to bit 15, which no named type
// uses.
ParamType Next(ParamType type) {
  return ParamTypeFromIndex(ToIndex(type) + AxisCount);
}

int Bitcount(int bits) {
  return std::popcount(static_cast<unsigned>(bits));
}

int HammingDistance(ParamType a, ParamType b) {
  return Bitcount(static_cast<int>(a) ^ static_cast<int>(b));
}

// Not symmetric: from `L` to `LD` is 2, from `LD` to `L` is 1.
int Distance(ParamType a, ParamType b) {
  return Bitcount(static_cast<int>(b) & ~static_cast<int>(a)) + HammingDistance(a, b);
}

std::string ToIconString(ParamType type) {
  std::string icons;
  for (int axis = 0; axis < AxisCount; ++axis) {
    // Shifting `LLL` (bits 0, 5 and 10) by the axis selects all three of its marks.
    const int marks = Bitcount(static_cast<int>(type) & static_cast<int>(ParamType::LLL) << axis);
    for (int i = 0; i < marks; ++i) icons += fmt::format("<sprite={}>", axis);
  }
  return icons;
}
