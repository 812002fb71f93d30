/*
 * Packs a placement into two integers and unpacks it again. Position and furniture id share the
 * 64-bit `p`, and the three angles share `r`. The setters rebuild the whole word they write, so a
 * caller changing one part must pass the others along.
 */
#include "core/save/data/LayoutData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int CoordinateBits = 16;
constexpr int SignBit = 1 << (CoordinateBits - 1);
constexpr int AngleBits = 10;

/// The truncated value's remainder, with the value's sign; 0 for what is no finite number.
int TruncatedRemainder(float value, int divisor) {
  // Reducing before the cast keeps the value within int range; converting a float that does not
  // fit is undefined.
  return std::isfinite(value) ? static_cast<int>(std::fmod(value, static_cast<float>(divisor))) : 0;
}

std::int64_t PackCoordinate(float value) {
  // Sign and magnitude, not two's complement: -1.5 becomes 150 | 32768 = 32918. Magnitudes past
  // 327.67 wrap around.
  return TruncatedRemainder(std::abs(value * 100.f), SignBit) | (value < 0 ? SignBit : 0);
}

float UnpackCoordinate(std::int64_t bits) {
  const std::int64_t hundredths = bits & (SignBit - 1);
  return static_cast<float>(bits & SignBit ? -hundredths : hundredths) / 100.f;
}

int PackAngle(float degrees) {
  // Adding 360 lifts a negative remainder: -90 is stored as 270.
  return (TruncatedRemainder(degrees, 360) + 360) % 360;
}

float UnpackAngle(int bits) {
  return static_cast<float>(bits & ((1 << AngleBits) - 1));
}

}  // namespace

Vec3 LayoutInfo::position() const {
  // The higher fields are still present after each shift; `UnpackCoordinate` masks them off.
  return {UnpackCoordinate(p), UnpackCoordinate(p >> CoordinateBits),
          UnpackCoordinate(p >> 2 * CoordinateBits)};
}

Vec3 LayoutInfo::eulerAngles() const {
  return {UnpackAngle(r), UnpackAngle(r >> AngleBits), UnpackAngle(r >> 2 * AngleBits)};
}

void LayoutInfo::SetPosAndId(Vec3 position, int furnitureId) {
  p = PackCoordinate(position.x) | PackCoordinate(position.y) << CoordinateBits |
      PackCoordinate(position.z) << 2 * CoordinateBits | std::int64_t{furnitureId} << 3 * CoordinateBits;
}

void LayoutInfo::SetEulerAngles(Vec3 degrees) {
  r = PackAngle(degrees.x) | PackAngle(degrees.y) << AngleBits | PackAngle(degrees.z) << 2 * AngleBits;
}

void LayoutInfo::SetTransform(Vec3 worldPosition, Vec3 degrees) {
  // The id is read out of the old `p` before `SetPosAndId` overwrites it.
  SetPosAndId(worldPosition, furnitureId());
  SetEulerAngles(degrees);
}

OrderedMap<int, std::vector<LayoutInfo>> LayoutData::id2InfoList() const {
  OrderedMap<int, std::vector<LayoutInfo>> groups;
  // Each group keeps the order of `infos`, and an id with no placement has no group.
  for (const LayoutInfo& info : infos) groups[info.furnitureId()].push_back(info);
  return groups;
}

int LayoutData::SizeOfLayout(int furnitureId) const {
  return static_cast<int>(std::ranges::count(infos, furnitureId, &LayoutInfo::furnitureId));
}
