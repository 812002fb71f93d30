#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tables/ShopItem.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Time.h"

class Camera;

/// Small rules and aids of the game that need no screen. Each answers from its arguments and the saves alone.
namespace QorvUtils {

/// `error` is a fraction: 0.2 is a fifth either way.
float RandomRangeError(float value, float error);
/// The point moved along the camera's view by twice its height above `height`.
Vec3 CalcWolrdPositionWithHeight(const Camera& camera, Vec3 position, float height);
/// Minutes and seconds, as in "60:00".
std::string GetLeftSecsText(int totalSeconds);

/// Ten bits an axis, x lowest: how a layout stores a rotation.
Vec3 IntToVector3(int packed);
int Vector3ToInt(Vec3 vector);
/// Brings each angle into 0 to 359 first.
int EulerVector3ToInt(Vec3 degrees);
int nmod(int value, int divisor);

/// No two of these are easily mistaken for each other.
inline constexpr std::string_view IdentifierChars = "123456789ABCDEFGHJKLMNPRSTWXYZ";
/// Fit for a credential: drawn from the system's secure source, whatever the game's seed.
std::string GenerateId(int length);
/// In upper case and groups of four.
std::string FormatBackupKey(std::string_view key);

/// What a heart adds to the gauge with the player's heart bonus.
int CalcHeartValueByPassive(int gauge);
using ::GetCandyPrice;

/// Leaves an existing entry alone.
template <class Map, class Key, class Value>
void EnsureValue(Map& map, const Key& key, const Value& fallback) {
  if (!map.contains(key)) map[key] = fallback;
}

template <class Map, class Key, class Value>
void EnsureValue(std::optional<Map>& map, const Key& key, const Value& fallback) {
  EnsureValue(map ? *map : map.emplace(), key, fallback);
}

/// `co_await` it; gives up after so many real seconds.
[[nodiscard]] auto WaitWhileOrSeconds(auto condition, float seconds) {
  return WaitWhile(
      [condition, end = Time::unscaledNow() + seconds] { return condition() && Time::unscaledNow() < end; });
}

}  // namespace QorvUtils
