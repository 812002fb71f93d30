/*
 * Reads and writes the player's records on the back end. Writes go through `Write`; most reads go
 * through `GetUserData`. Save files travel as Base64 text and are unpacked by `Unpack`, while the
 * backup, restore and like records are JSON read leniently through `LooseJson`. A failed call
 * keeps its own error on the way to the caller, and `UnpackAnswer` turns unreadable room data into
 * a failure as well. The methods that show another player's room first look up the user, then
 * fetch and check the data.
 */
#include "core/save/MsgPackSerializer.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "flow/Mgr.h"
#include "online/server/LooseJson.h"
#include "online/server/ServerManager.h"
#include "platform/service/ServiceClient.h"
#include "ui/widget/ConnectingUI.h"

namespace {

using platform::DataAnswer;
using RoomAnswer = ConnRes<std::shared_ptr<UserRoomInfo>>;

// Records are stored under these names, so a changed name would no longer find what was stored
// before.
constexpr const char* BackupKey = "backup";
constexpr const char* RestoreKey = "restore";
constexpr const char* RoomNewsKey = "roomNews";
constexpr const char* LikeKey = "like";

Routine<ConnRes<>> Write(std::map<std::string, std::string> data) {
  return platform::Service().Call("data/write", {{"data", data}});
}

// No coroutine: the files are encoded during the call itself, so the span may point to a temporary
// array and later changes to the save are not picked up. All files go out in a single write.
Routine<ConnRes<>> Upload(SaveManager& save, std::span<const SaveFile> files) {
  std::map<std::string, std::string> data;
  for (const SaveFile file : files) data.emplace(GetName(file), save.accessor(file).ToBase64());
  return Write(std::move(data));
}

/// As the player may have typed it: in any case, and in groups.
std::string NormalizeBackupKey(std::string_view typed) {
  std::string key = RemoveWhitespace(typed);
  // Changes only the letters a to z, whatever the locale: "ab12 cd34" becomes "AB12CD34".
  for (char& letter : key)
    letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  return key;
}

// Throws when the record is absent, so call it inside `UnpackAnswer`, which turns the exception
// into an answer.
template <class Record>
Record Unpack(const DataAnswer& answer, const std::string& key) {
  const auto text = answer.Find(key);
  if (!text) throw std::runtime_error("the player has no \"" + key + "\"");
  return MsgPackSerializer::FromBase64<Record>(*text);
}

/// Another player's data may be anything; what cannot be read is an error without a code.
template <class Content>
ConnRes<Content> UnpackAnswer(const ConnRes<DataAnswer>& read, auto unpack) try {
  // After a failed read there is nothing to unpack, so the call's error goes on with empty
  // content.
  return read.With(read.isError ? Content() : unpack(read.content));
} catch (const std::exception& error) {
  Log::Warning("{}", error.what());
  return ConnRes<Content>::Failure(ErrorCode::None, error.what());
}

// All or nothing: {"A":3,"B":"4"} gives 3 and 4, but a single unreadable count rejects the whole
// list.
std::optional<LikesMap> ParseLikes(std::string_view text) {
  const Json json = LooseJson::Parse(text);
  if (!json.is_object()) return std::nullopt;
  LikesMap likes;
  for (const auto& sender : json.items()) {
    const auto count = LooseJson::AsInt(sender.value());
    if (!count) return std::nullopt;
    likes[sender.key()] = *count;
  }
  return likes;
}

}  // namespace

Routine<ConnRes<>> ServerManager::UpdateUserData(SaveManager& save) {
  // `FetchUserData` asks for the same set of files, so a file added to `BackedUpSaveFiles` is both
  // uploaded and fetched.
  return Upload(save, BackedUpSaveFiles);
}

Routine<ConnRes<DataAnswer>> ServerManager::FetchUserData(std::string playerId) {
  std::vector<std::string> keys;
  for (const SaveFile file : BackedUpSaveFiles) keys.emplace_back(GetName(file));
  return GetUserData(std::move(playerId), std::move(keys));
}

Routine<ConnRes<DataAnswer>> ServerManager::FetchMetaData(std::string playerId) {
  return GetUserData(std::move(playerId), {"metadata"});
}

Routine<ConnRes<DataAnswer>> ServerManager::GetUserData(std::string playerId, std::vector<std::string> keys) {
  return platform::Service().Call<DataAnswer>("data/read", {{"playerId", playerId}, {"keys", keys}});
}

Routine<ConnRes<>> ServerManager::UpdateBackupInfo(std::string key, DateTime executedDate) {
  // The key is stored in its normalised form, so a key to be compared with it needs the same
  // treatment. The date is written as text, like 2024/05/17 13:45:00, which `ParseBackupJson`
  // reads back.
  const Json record{{"key", NormalizeBackupKey(key)},
                    {"executedDate", executedDate.ToString("yyyy/MM/dd HH:mm:ss")}};
  return Write({{BackupKey, record.dump()}});
}

Routine<ConnRes<std::optional<BackupInfo>>> ServerManager::FetchBackupData(std::string playerId) {
  const auto read = co_await GetUserData(std::move(playerId), {BackupKey});
  // Only a failed call is an error here; a player without a usable record gives a success that
  // holds none.
  co_return read.With(ParseBackupJson(read.content.Find(BackupKey).value_or("")));
}

Routine<ConnRes<std::optional<RestoreInfo>>> ServerManager::FetchRestoreInfo(std::string playerId) {
  // Makes the call itself because `GetUserData` has no way to pass `keepRestore`.
  const auto read = co_await platform::Service().Call<DataAnswer>(
      "data/read", {{"playerId", playerId}, {"keys", {RestoreKey}}, {"keepRestore", true}});
  co_return read.With(ParseRestoreInfoJson(read.content.Find(RestoreKey).value_or("")));
}

Routine<ConnRes<>> ServerManager::ClearRestoreInfo() {
  return Write({{RestoreKey, ""}});
}

// Nobody looks at the answer, so a failed upload goes unnoticed; use `UpdateLayoutDataAsync` where
// the result matters.
void ServerManager::UpdateLayoutData() {
  StartRoutine(UpdateLayoutDataAsync());
}

Routine<ConnRes<>> ServerManager::UpdateLayoutDataAsync() {
  const Handle<ConnectingUI> overlay = Mgr::UI().connecting;
  overlay->Show();
  // Hides the overlay however the routine ends. The handle is checked because the overlay may be
  // destroyed during the upload.
  const ScopeExit hide([overlay] {
    if (overlay) overlay->Hide();
  });
  // Waiting here, inside the routine, keeps `hide` alive until the upload has ended.
  co_return co_await Upload(Mgr::Save(), std::array{SaveFile::Layout});
}

Routine<ConnRes<>> ServerManager::UpdateRoomNewsData(std::shared_ptr<OneCharaData> chara) {
  return Write({{RoomNewsKey, CreateRoomNewsData(std::move(chara))}});
}

// The record must not be null, as it is copied at once.
std::string ServerManager::CreateRoomNewsData(std::shared_ptr<OneCharaData> chara) {
  // A copy: the record may be the game's own, which must keep its mark.
  auto uploaded = std::make_shared<OneCharaData>(*chara);
  uploaded->SetTarget(false);
  return MsgPackSerializer::ToBase64(RoomNewsData{std::move(uploaded)});
}

Routine<ConnRes<RoomNewsData>> ServerManager::GetRoomNewsData(std::string playerId) {
  const auto read = co_await GetUserData(std::move(playerId), {RoomNewsKey});
  // A player who has no room news gives a failure without a code, just like one whose data cannot
  // be read.
  co_return UnpackAnswer<RoomNewsData>(
      read, [](const DataAnswer& data) { return Unpack<RoomNewsData>(data, RoomNewsKey); });
}

Routine<ConnRes<LikesMap>> ServerManager::FetchLikes() {
  const auto read = co_await GetUserData(_myBackendId, {LikeKey});
  const auto text = read.content.Find(LikeKey);
  // Covers both a failed call and a player without the record. The read's own code is passed on,
  // which is how a caller tells the two apart.
  if (!text) co_return ConnRes<LikesMap>::Failure(read.errorCode, read.errorMessage);
  const auto likes = ParseLikes(*text);
  co_return likes ? read.With(*likes)
                  : ConnRes<LikesMap>::Failure(ErrorCode::Unknown, "The likes are no list of counts.");
}

Routine<bool> ServerManager::ClearLikeData() {
  // The answer is reduced to success or failure; the error code is lost.
  co_return !(co_await Write({{LikeKey, ""}})).isError;
}

Routine<RoomAnswer> ServerManager::GetUserRoomInfo(std::string playerId) {
  const auto user = co_await GetUserInfo(std::move(playerId));
  // Without a code, so that a visit says "not found" rather than blaming the connection.
  if (user.isError) co_return RoomAnswer::Failure(ErrorCode::None, user.errorMessage);
  // The other overload does the fetching; callers that already hold the user info can go there
  // directly and save a call.
  co_return co_await GetUserRoomInfo(user.content);
}

Routine<RoomAnswer> ServerManager::GetUserRoomInfo(std::shared_ptr<QorvUserInfo> user) {
  // Both records come in one read, and the room is built only if both can be unpacked.
  const auto read = co_await GetUserData(user->backendId, {"chara", "layout"});
  co_return UnpackAnswer<std::shared_ptr<UserRoomInfo>>(read, [&](const DataAnswer& data) {
    auto room = std::make_shared<UserRoomInfo>(user, Unpack<CharaData>(data, "chara"),
                                               Unpack<LayoutData>(data, "layout"));
    // Another player's data is checked before the room is handed out. An exception thrown here
    // also ends as a failure in `UnpackAnswer`.
    room->chara.CheckValidation();
    room->layout.CheckValidation();
    return room;
  });
}

// The date is parsed before the record is built, so a bad one gives none, where the text
// constructor of `BackupInfo` would throw. The key may be an unquoted number: 1234 is read as
// "1234".
std::optional<BackupInfo> ServerManager::ParseBackupJson(std::string_view text) {
  const Json json = LooseJson::Parse(text);
  if (!json.contains("key") || !json.contains("executedDate")) return std::nullopt;
  const auto date = DateTime::Parse(LooseJson::AsText(json["executedDate"]));
  return date ? std::optional(BackupInfo(LooseJson::AsText(json["key"]), *date)) : std::nullopt;
}

// `isForce` may be true or "True". If it is unreadable the whole order is dropped, so that no
// restore runs on a guess about asking the player.
std::optional<RestoreInfo> ServerManager::ParseRestoreInfoJson(std::string_view text) {
  const Json json = LooseJson::Parse(text);
  if (!json.contains("userId") || !json.contains("isForce")) return std::nullopt;
  const auto isForce = LooseJson::AsBool(json["isForce"]);
  return isForce ? std::optional(RestoreInfo{LooseJson::AsText(json["userId"]), *isForce}) : std::nullopt;
}
