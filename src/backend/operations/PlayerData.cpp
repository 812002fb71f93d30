#include "backend/operations/PlayerData.h"

#include "backend/Protocol.h"
#include "backend/operations/Accounts.h"

namespace backend::playerData {
namespace {

constexpr int MaxKeysPerPlayer = 64;
/// Far above the game's own save files, which are uploaded whole at each backup.
constexpr std::int64_t MaxBytesPerPlayer = 32 << 20;

struct Usage {
  std::int64_t keys = 0;
  std::int64_t bytes = 0;
};

/// What the player wrote himself: the keys that others or the operator write count toward none of his limits.
/// The sizes are kept beside the values, in an index of their own, so no value is read to count them.
Usage OwnUsage(Database& db, const std::string& player) {
  Rows rows = db.Query(
      "SELECT count(*), coalesce(sum(size), 0) FROM player_data "
      "WHERE player = ? AND key NOT IN ('like', 'likeSends', 'restore', 'metadata')",
      player);
  rows.Next();
  return {rows.Int(0), rows.Int(1)};
}

/// All that a visitor needs. The rest stays private: "user" holds the login id.
bool IsPublicKey(std::string_view key) {
  return key == "chara" || key == "layout" || key == "roomNews";
}

}  // namespace

Json Write(const Call& call) {
  const Arguments data = call.arguments.Object("data");
  const Usage before = OwnUsage(call.db, call.player);
  for (const std::string& key : data.MemberNames()) {
    // The player may end a restore order that the game has carried out or declined, but never write one.
    if (key == "restore" && !data.Has(key)) {
      Remove(call.db, call.player, key);
      continue;
    }
    if (IsOperatorKey(key)) {
      throw ServiceError(ErrorCode::NotAuthorized, "Only the operator writes \"" + key + "\".");
    }
    Set(call.db, call.player, key, data.Text(key, MaxRequestBytes));
  }
  // A player over a limit, as an older service allowed, may still rewrite and remove what he has.
  const Usage after = OwnUsage(call.db, call.player);
  if (after.keys > MaxKeysPerPlayer && after.keys > before.keys) {
    throw ServiceError(ErrorCode::LimitExceeded, "A player keeps at most 64 keys.");
  }
  if (after.bytes > MaxBytesPerPlayer && after.bytes > before.bytes) {
    throw ServiceError(ErrorCode::LimitExceeded, "A player keeps at most 32 MiB.");
  }
  return Json::object();
}

Json Read(const Call& call) {
  const std::string owner = accounts::NamedOrCaller(call);
  Json data = Json::object();
  for (const std::string& key : call.arguments.NameList("keys")) {
    if (owner != call.player && !IsPublicKey(key)) {
      continue;
    }
    if (auto value = Get(call.db, owner, key)) {
      data[key] = std::move(*value);
    }
  }
  // A game that says it keeps the order ends it itself, once the restore is done or declined, so that a lost
  // answer or a stop meanwhile offers it again. For any other the order is handed out once, as it never
  // ends it, and a forced restore that stayed would restart that game for ever.
  if (data.contains("restore") && !call.arguments.Flag("keepRestore")) {
    Remove(call.db, owner, "restore");
  }
  return {{"data", std::move(data)}};
}

bool IsOperatorKey(std::string_view key) {
  return key == "restore" || key == "metadata" || key == "likeSends";
}

std::optional<std::string> Get(Database& db, const std::string& player, const std::string& key) {
  return db.Text("SELECT value FROM player_data WHERE player = ? AND key = ?", player, key);
}

void Set(Database& db, const std::string& player, const std::string& key, const std::string& value) {
  db.Run(
      "INSERT INTO player_data(player, key, value, size) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(player, key) DO UPDATE SET value = excluded.value, size = excluded.size",
      player, key, value, static_cast<std::int64_t>(value.size()));
}

void Remove(Database& db, const std::string& player, const std::string& key) {
  db.Run("DELETE FROM player_data WHERE player = ? AND key = ?", player, key);
}

}  // namespace backend::playerData
