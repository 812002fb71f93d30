/*
 * Loads a prepared set of players from a JSON file into the ordinary account, statistics, player
 * data and follow tables, and lets them follow real players back. The mark at the start of the
 * login hash is what tells such a player from a real one later. Adding goes in three passes,
 * accounts, follows and then follower counts, since a count is right only once all the follows are
 * in. The number of likes that earns a follow is stored with each neighbour and read again when
 * likes arrive.
 */
#include "backend/operations/Neighbours.h"

#include "backend/Arguments.h"
#include "backend/Error.h"
#include "backend/Time.h"
#include "backend/operations/PlayerData.h"
#include "backend/operations/Statistics.h"

#include <fmt/format.h>

#include <fstream>
#include <utility>

namespace backend::neighbours {
namespace {

/// No login id hashes to this, so nobody can log in as a neighbour.
constexpr const char* LoginMark = "neighbour:";
/// A key of the neighbour's own, which no other player can read.
constexpr const char* FollowsBackKey = "followsBackAfter";
// Only the presence of this setting is tested, so a run that added 0 players counts as done too.
constexpr const char* AddedSetting = "neighbourhood";

/// Only the keys a visitor reads are stored.
constexpr const char* RoomKeys[] = {"chara", "layout", "roomNews"};

UnixTime Time(const Json& text) {
  const auto time = ParseTime(text.get<std::string>());
  if (!time) throw std::runtime_error("neighbourhood: a time is not in the form 2026-03-05T19:08:00Z");
  return *time;
}

/// A whole number of the file that fits T; anything else is a fault of the file, not a value to convert.
template <class T>
T Whole(const Json& number, std::string_view what) {
  // The unsigned test must come first, because the JSON library also calls unsigned numbers
  // integers, and one above the signed 64-bit range would be misread. A fraction such as 3.0 is
  // refused.
  const bool fits = number.is_number_unsigned()  ? std::in_range<T>(number.get<std::uint64_t>())
                    : number.is_number_integer() ? std::in_range<T>(number.get<std::int64_t>())
                                                 : false;
  if (!fits) throw std::runtime_error(fmt::format("neighbourhood: {} is not a whole number in range", what));
  return static_cast<T>(number.get<std::int64_t>());
}

// A player without an account yields an empty text and so is no neighbour.
bool IsNeighbour(Database& db, const std::string& player) {
  return db.Text("SELECT login_hash FROM accounts WHERE player = ?", player)
      .value_or("")
      .starts_with(LoginMark);
}

}  // namespace

bool WereAdded(Database& db) {
  return db.Text("SELECT value FROM settings WHERE name = ?", AddedSetting).has_value();
}

int Add(Database& db, const std::filesystem::path& file) {
  std::ifstream in(file);
  // With exceptions off, malformed JSON gives a discarded value, which is no object, so the next
  // check catches it as well.
  const Json neighbourhood = Json::parse(in, nullptr, false);
  if (!in || !neighbourhood.is_object()) throw std::runtime_error(file.string() + ": no neighbourhood");
  int added = 0;
  for (const Json& player : neighbourhood.at("players")) {
    const std::string id = player.at("playerId").get<std::string>();
    // An account that exists keeps its name, numbers and room as they are, which lets the same
    // file be added again.
    if (db.Number("SELECT 1 FROM accounts WHERE player = ?", id) != 0) continue;
    db.Run(
        "INSERT INTO accounts(player, login_hash, display_name, created, last_login) VALUES(?, ?, ?, ?, ?)",
        id, LoginMark + id, player.at("displayName").get<std::string>(), Time(player.at("created")),
        Time(player.at("lastLogin")));
    for (const auto& statistic : player.at("statistics").items()) {
      statistics::Set(db, id, statistic.key(), Whole<std::int64_t>(statistic.value(), statistic.key()));
    }
    for (const char* key : RoomKeys)
      playerData::Set(db, id, key, player.at("data").at(key).get<std::string>());
    playerData::Set(db, id, FollowsBackKey,
                    std::to_string(Whole<int>(player.at("followsBackAfter"), FollowsBackKey)));
    ++added;
  }
  // Follows are added for players skipped above too; a pair that exists is left alone.
  for (const Json& follow : neighbourhood.at("follows")) {
    db.Run("INSERT INTO follows(player, target) VALUES(?, ?) ON CONFLICT DO NOTHING",
           follow.at(0).get<std::string>(), follow.at(1).get<std::string>());
  }
  for (const Json& player : neighbourhood.at("players")) {
    const std::string id = player.at("playerId").get<std::string>();
    // Counted from the table and not from the file: 3 follows in the file and 2 from other players
    // make 5.
    statistics::Set(db, id, "follower", db.Number("SELECT count(*) FROM follows WHERE target = ?", id));
  }
  // Written last, so a file that throws midway does not reach this mark.
  db.Run("INSERT INTO settings VALUES(?, ?) ON CONFLICT(name) DO UPDATE SET value = excluded.value",
         AddedSetting, std::to_string(added));
  return added;
}

void AnswerLikes(Database& db, const std::string& neighbour, const std::string& sender, std::int64_t likes) {
  if (!IsNeighbour(db, neighbour) || IsNeighbour(db, sender)) return;
  const std::string after = playerData::Get(db, neighbour, FollowsBackKey).value_or("0");
  // Only "1" and "2" lead to a follow; any other stored number means never. With "2", the first
  // like returns here and the second follows.
  const int needed = after == "1" ? 1 : after == "2" ? 2 : 0;
  if (needed == 0 || likes < needed) return;
  // Further likes come through here again without harm: the pair exists already and the recount
  // gives the same number.
  db.Run("INSERT INTO follows(player, target) VALUES(?, ?) ON CONFLICT DO NOTHING", neighbour, sender);
  statistics::Set(db, sender, "follower", db.Number("SELECT count(*) FROM follows WHERE target = ?", sender));
}

}  // namespace backend::neighbours
