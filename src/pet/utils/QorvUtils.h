#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/tables/ShopItem.h"
#include "core/types/MissionTypes.h"
#include "engine/scene/Scenes.h"

class Camera;
class Character;
class OneCharaData;
class PopupManager;
struct CharaTemplate;
struct OtherEventMissionInfo;
struct TryingAccessoryInfo;

/// Helpers that many parts of the game share.
namespace QorvUtils {

// Numbers and texts: QorvUtils.cpp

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

/// The player's progress, to compare with a mission's target.
int GetNormalMissionValue(MissionCategory category);
int GetEventMissionValue(const OtherEventMissionInfo& mission);

/// Leaves an existing entry alone.
template <class Map, class Key, class Value>
void EnsureValue(Map& map, const Key& key, const Value& fallback) {
  if (!map.contains(key)) map[key] = fallback;
}

template <class Map, class Key, class Value>
void EnsureValue(std::optional<Map>& map, const Key& key, const Value& fallback) {
  EnsureValue(map ? *map : map.emplace(), key, fallback);
}

// Waiting

/// `co_await` it; gives up after so many real seconds.
[[nodiscard]] auto WaitWhileOrSeconds(auto condition, float seconds) {
  return WaitWhile(
      [condition, end = Time::unscaledNow() + seconds] { return condition() && Time::unscaledNow() < end; });
}

/// Every `T` there is, after loading the scene on top if there was none.
template <class T>
Routine<std::vector<Handle<T>>> WaitForLoadScene(std::string sceneName) {
  if (!Scenes::Find<T>()) co_await Scenes::Load(sceneName);
  co_return Scenes::FindAll<T>();
}

// Copies of characters for a canvas: CharacterCopies.cpp
// At scale 1 a copy is as large as in the room. It stands on `parent`, or with `halfDown` is centred on it.

Character& InstantiateCharacterOnCanvas(std::string_view key, Node& parent, float scale, bool halfDown);
Character& InstantiateCharacterOnCanvas(const CharaTemplate& chara, Node& parent, float scale, bool halfDown);
/// Wears the outfit if that fits it; without one, some of its accessories at random.
Character& InstantiateCharacterOnCanvasWithAcc(std::shared_ptr<OneCharaData> data,
                                               std::shared_ptr<TryingAccessoryInfo> outfit, Node& parent,
                                               float scale, bool halfDown);

// Pages outside the game: Links.cpp

std::string GetStoreUrl();
void OpenStoreUrl();
/// The support form, filled in with what is known of the device.
void OpenFormURL(std::string_view userId, std::string_view programMessage = "");
void OpenQuestionnaireFromURL(std::string_view userId);

// Flows: QorvUtilsFlows.cpp

/// Shows another player's last graduate, or says that there is no news.
Routine<> ShowRoomNews(std::string playerId, int newsId, Handle<PopupManager> queue);
/// Starts over from the boot scene, saving nothing.
void RebootApp();

}  // namespace QorvUtils
