/*
 * Works out small values for the rest of the game: random spreads, packed rotations, countdown
 * texts, identifiers, backup keys and the heart bonus. The functions keep no state of their own;
 * the heart bonus reads the save, and the random ones draw from Random.
 */
#include "pet/utils/QorvUtils.h"

#include <fmt/format.h>

#include "core/save/SaveManager.h"
#include "core/util/GenericUtils.h"
#include "core/util/StringExtensions.h"
#include "engine/base/Random.h"
#include "engine/base/Utf.h"
#include "engine/draw/Camera.h"

namespace QorvUtils {

float RandomRangeError(float value, float error) {
  return Random::Range(value - value * error, value + value * error);
}

Vec3 CalcWolrdPositionWithHeight(const Camera& camera, Vec3 position, float height) {
  // A point at y = 5 with `height` 2 moves by 6 times the forward vector; one below `height` moves
  // backwards.
  return position + (position.y - height) * 2 * camera.forward();
}

std::string GetLeftSecsText(int totalSeconds) {
  return fmt::format("{}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

Vec3 IntToVector3(int packed) {
  return Vec3(packed & 0x3FF, (packed >> 10) & 0x3FF, (packed >> 20) & 0x3FF);
}

int Vector3ToInt(Vec3 vector) {
  // (1, 2, 3) gives 1 + 2048 + 3145728 = 3147777. The parts are added without a mask, so each must
  // lie in 0 to 1023 for IntToVector3 to read it back.
  return static_cast<int>(vector.x) + (static_cast<int>(vector.y) << 10) + (static_cast<int>(vector.z) << 20);
}

int EulerVector3ToInt(Vec3 degrees) {
  // The fraction is cut off before wrapping: -90.5 becomes -90, then 270.
  const auto wrap = [](float angle) { return nmod(static_cast<int>(angle), 360); };
  return Vector3ToInt(Vec3(wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)));
}

int nmod(int value, int divisor) {
  return GenericUtils::mod(value, divisor);
}

std::string GenerateId(int length) {
  std::string id;
  for (int i = 0; i < length; ++i)
    id += IdentifierChars[Random::Secure(static_cast<int>(IdentifierChars.size()))];
  return id;
}

std::string FormatBackupKey(std::string_view key) {
  std::u32string grouped;
  // `position` counts letters but not the added spaces: "ab12cd" becomes "AB12 CD".
  for (int position = 0; const char32_t letter : Utf::Decode(RemoveWhitespace(key))) {
    if (position > 0 && position % 4 == 0) grouped += U' ';
    grouped += letter >= U'a' && letter <= U'z' ? letter - U'a' + U'A' : letter;
    ++position;
  }
  return Utf::Encode(grouped);
}

int CalcHeartValueByPassive(int gauge) {
  // The product is taken in 64 bits, and the division drops the fraction: a gauge of 10 with a
  // bonus of 25 gives 1250 / 100 = 12.
  const int64_t percent = int64_t{SaveManager::Instance().play().passive.guagePercentPerTap} + 100;
  return static_cast<int>(gauge * percent / 100);
}

}  // namespace QorvUtils
