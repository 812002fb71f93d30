/*
 * Keeps named numbers and a short event history for each player in the database. Clients may write
 * most numbers themselves, but "likes" is refused and "follower" is ignored, as the service sets
 * these through the unchecked setter below. Reads and leaderboards use the same table, so a write
 * shows in the ranking at once. Each recorded event also trims that player's oldest ones.
 */
#include "backend/operations/Statistics.h"

#include "backend/operations/Accounts.h"

#include <algorithm>

namespace backend::statistics {
namespace {

constexpr int MaxStatisticsPerPlayer = 64;
constexpr int MaxPageSize = 100;
constexpr int EventsKeptPerPlayer = 200;
constexpr std::size_t MaxEventBytes = 2048;

}  // namespace

Json Write(const Call& call) {
  // Counted before any write, to compare with the count afterwards. The two numbers that the
  // service keeps do not use up the player's allowance.
  const std::int64_t before = call.db.Number(
      "SELECT count(*) FROM statistics WHERE player = ? AND name NOT IN ('likes', 'follower')", call.player);
  for (const Arguments& statistic : call.arguments.ObjectList("statistics")) {
    const std::string name = statistic.Name("name");
    if (name == Likes) {
      throw ServiceError(ErrorCode::NotAuthorized, "Likes come only from other players.");
    }
    // The game uploads its count of followers with the rest; the service keeps its own.
    if (name != Follower) {
      Set(call.db, call.player, name, statistic.Int("value"));
    }
  }
  const Sql own = "SELECT count(*) FROM statistics WHERE player = ? AND name NOT IN ('likes', 'follower')";
  // Both conditions are needed: going from 64 to 65 fails, while a player who already has 70 may
  // still change those 70 but not add one more.
  if (const std::int64_t after = call.db.Number(own, call.player);
      after > MaxStatisticsPerPlayer && after > before) {
    throw ServiceError(ErrorCode::LimitExceeded, "A player keeps at most 64 statistics.");
  }
  return Json::object();
}

Json Read(const Call& call) {
  const std::vector<std::string> names = call.arguments.NameList("names");
  Json wanted = Json::array();
  // Names that the player lacks are left out of the answer, and a name asked for twice appears
  // once.
  for (const Json& statistic : All(call.db, call.player)) {
    if (std::ranges::count(names, statistic["name"].get<std::string>()) > 0) {
      wanted.push_back(statistic);
    }
  }
  return {{"statistics", std::move(wanted)}};
}

Json ReadLeaderboard(const Call& call) {
  // Counts from 0 and serves as both offset and first rank: start 20 with count 10 gives positions
  // 20 to 29.
  std::int64_t position = call.arguments.Int("start", 0);
  // Equal values are ordered by player, so that pages do not shuffle ties between calls.
  Rows rows = call.db.Query(
      "SELECT player, value FROM statistics WHERE name = ? ORDER BY value DESC, player LIMIT ? OFFSET ?",
      call.arguments.Name("name"), call.arguments.Int("count", 1, MaxPageSize), position);
  Json entries = Json::array();
  while (rows.Next()) {
    Json& entry = entries.emplace_back(Json{{"position", position++}, {"value", rows.Int(1)}});
    entry["profile"] = accounts::Profile(call.db, rows.Text(0));
  }
  return {{"entries", std::move(entries)}};
}

Json WriteEvent(const Call& call) {
  RecordEvent(call, call.arguments.Name("name"), call.arguments.Object("body").FlatText(MaxEventBytes));
  return Json::object();
}

Json All(Database& db, const std::string& player) {
  Json all = Json::array();
  for (Rows rows = db.Query("SELECT name, value FROM statistics WHERE player = ?", player); rows.Next();) {
    Json& statistic = all.emplace_back();
    statistic["name"] = rows.Text(0);
    statistic["value"] = rows.Int(1);
  }
  return all;
}

std::int64_t Get(Database& db, const std::string& player, const std::string& name) {
  return db.Number("SELECT value FROM statistics WHERE player = ? AND name = ?", player, name);
}

// Overwrites without checking the name or the number of statistics; those rules live in Write.
void Set(Database& db, const std::string& player, const std::string& name, std::int64_t value) {
  db.Run(
      "INSERT INTO statistics VALUES(?, ?, ?) ON CONFLICT(player, name) DO UPDATE SET value = excluded.value",
      player, name, value);
}

void RecordEvent(const Call& call, const std::string& name, const std::string& body) {
  call.db.Run("INSERT INTO events(player, time, name, body) VALUES(?, ?, ?, ?)", call.player, call.now, name,
              body);
  // Offset 200 finds the 201st newest event, and that one and all older ones go. With ids 1 to
  // 201, it finds 1 and 200 remain. With 200 or fewer the inner query gives NULL, and nothing is
  // deleted.
  call.db.Run(
      "DELETE FROM events WHERE player = ?1 AND id <= "
      "(SELECT id FROM events WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
      call.player, EventsKeptPerPlayer);
}

}  // namespace backend::statistics
