#include "backend/operations/Friends.h"

#include "backend/operations/Accounts.h"
#include "backend/operations/Neighbours.h"
#include "backend/operations/PlayerData.h"
#include "backend/operations/Statistics.h"

#include <algorithm>

namespace backend::friends {
namespace {

/// The key that holds the likes which a player has not collected yet, by sender.
constexpr const char* PendingLikesKey = "like";
/// The game lets a player give another this many likes a day, by the day of the sender's own clock.
constexpr int GameLikesPerDay = 10;
/// A day here, in UTC, meets two days of a player's clock, and so may hold two of the game's days' likes.
constexpr std::int64_t LikesPerDay = 2 * GameLikesPerDay;
constexpr UnixTime SecondsPerDay = 24 * 60 * 60;
/// Each sender is a member of the pending likes; past so many, a new sender's likes count without a note.
constexpr std::size_t MaxPendingSenders = 500;
/// The sender's own key that holds the ids of the last sends of likes, each with its target, newest last: a
/// send tried again after its answer was lost gives nothing twice. Only the service writes it.
constexpr const char* LikeSendsKey = "likeSends";
/// A game sends again only what it noted before a death, a few at most.
constexpr std::size_t MaxKeptSends = 64;

std::string Target(const Call& call) {
  std::string target = call.arguments.Name("targetId");
  if (target == call.player) {
    throw ServiceError(ErrorCode::InvalidRequest, "The target must be another player.");
  }
  accounts::Require(call.db, target);
  return target;
}

bool Blocks(Database& db, const std::string& player, const std::string& target) {
  return db.Number("SELECT 1 FROM blocks WHERE player = ? AND target = ?", player, target) != 0;
}

std::string UnblockedTarget(const Call& call) {
  std::string target = Target(call);
  if (Blocks(call.db, call.player, target) || Blocks(call.db, target, call.player)) {
    throw ServiceError(ErrorCode::Blocked, "One of the two players has blocked the other.");
  }
  return target;
}

void CountFollowers(Database& db, const std::string& player) {
  statistics::Set(db, player, statistics::Follower,
                  db.Number("SELECT count(*) FROM follows WHERE target = ?", player));
}

void Unfollow(Database& db, const std::string& player, const std::string& target) {
  db.Run("DELETE FROM follows WHERE player = ? AND target = ?", player, target);
  CountFollowers(db, target);
}

/// Counts stop at the largest number that the game can read.
std::int64_t AddLikes(std::int64_t count, int likes) {
  return std::min<std::int64_t>(std::clamp<std::int64_t>(count, 0, Arguments::MaxInt) + likes,
                                Arguments::MaxInt);
}

/// A player's stored value read with a request's bounds; what cannot be read is `fallback`.
Json StoredJson(Database& db, const std::string& player, const std::string& key, Json fallback) {
  try {
    if (const auto text = playerData::Get(db, player, key)) return ParseRequestJson(*text);
  } catch (const ServiceError&) {
  }
  return fallback;
}

/// The owner may write this key too, so it is read with a request's bounds and only well-formed counts are
/// carried over.
Json PendingLikes(Database& db, const std::string& player) {
  const Json stored = StoredJson(db, player, PendingLikesKey, Json::object());
  Json pending = Json::object();
  for (const auto& sender : stored.items()) {
    if (stored.is_object() && sender.value().is_number_integer() && pending.size() < MaxPendingSenders) {
      pending[sender.key()] = sender.value();
    }
  }
  return pending;
}

Json Tags(bool isFollowed, bool isFollower) {
  Json tags = Json::array();
  if (isFollowed) {
    tags.push_back("follow");
  }
  if (isFollower) {
    tags.push_back("follower");
  }
  return tags;
}

}  // namespace

Json List(const Call& call) {
  Rows rows = call.db.Query(
      "SELECT other, max(outgoing), max(1 - outgoing) FROM ("
      "  SELECT id, target AS other, 1 AS outgoing FROM follows WHERE player = ?1"
      "  UNION ALL SELECT id, player, 0 FROM follows WHERE target = ?1) AS links "
      "GROUP BY other ORDER BY min(id)",
      call.player);
  Json list = Json::array();
  while (rows.Next()) {
    list.push_back({{"profile", accounts::Profile(call.db, rows.Text(0))},
                    {"tags", Tags(rows.Int(1) != 0, rows.Int(2) != 0)}});
  }
  return {{"friends", std::move(list)}};
}

Json Follow(const Call& call) {
  const std::string target = UnblockedTarget(call);
  call.db.Run("INSERT INTO follows(player, target) VALUES(?, ?) ON CONFLICT DO NOTHING", call.player, target);
  CountFollowers(call.db, target);
  return nullptr;
}

Json CancelFollow(const Call& call) {
  Unfollow(call.db, call.player, Target(call));
  return nullptr;
}

Json Block(const Call& call) {
  const std::string target = Target(call);
  call.db.Run("INSERT INTO blocks VALUES(?, ?) ON CONFLICT DO NOTHING", call.player, target);
  Unfollow(call.db, call.player, target);
  Unfollow(call.db, target, call.player);
  return nullptr;
}

Json CheckBlock(const Call& call) {
  const std::string target = Target(call);
  if (Blocks(call.db, call.player, target)) {
    return "blocking";
  }
  return Blocks(call.db, target, call.player) ? "blocked" : "none";
}

namespace {

/// Of the likes asked for, as many as the day's cap leaves, which are then counted as given.
int GiveLikes(const Call& call, const std::string& target, int asked) {
  const std::int64_t day = call.now / SecondsPerDay;
  call.db.Run("DELETE FROM likes_given WHERE player = ? AND target = ? AND day < ?", call.player, target,
              day);
  const std::int64_t given = call.db.Number(
      "SELECT amount FROM likes_given WHERE player = ? AND target = ? AND day = ?", call.player, target, day);
  const auto likes = static_cast<int>(std::clamp<std::int64_t>(LikesPerDay - given, 0, asked));
  if (likes > 0) {
    call.db.Run(
        "INSERT INTO likes_given VALUES(?, ?, ?, ?) ON CONFLICT(player, target, day) "
        "DO UPDATE SET amount = likes_given.amount + excluded.amount",
        call.player, target, day, likes);
  }
  return likes;
}

/// The sends of likes that the sender has made, as [target, id] pairs; what is not well formed is left out.
Json KeptSends(Database& db, const std::string& player) {
  const Json stored = StoredJson(db, player, LikeSendsKey, Json::array());
  Json sends = Json::array();
  for (const Json& send : stored.is_array() ? stored : Json::array()) {
    if (send.is_array() && send.size() == 2 && send[0].is_string() && send[1].is_string())
      sends.push_back(send);
  }
  return sends;
}

/// True when the send was made before; otherwise it is kept as made, with the newest.
bool WasSent(const Call& call, const std::string& target, const std::string& sendId) {
  Json sends = KeptSends(call.db, call.player);
  const Json send = Json::array({target, sendId});
  if (std::ranges::find(sends, send) != sends.end()) {
    return true;
  }
  sends.push_back(send);
  if (sends.size() > MaxKeptSends) {
    sends.erase(sends.begin(), sends.begin() + static_cast<std::ptrdiff_t>(sends.size() - MaxKeptSends));
  }
  playerData::Set(call.db, call.player, LikeSendsKey, ToText(sends));
  return false;
}

}  // namespace

Json SendLikes(const Call& call) {
  const int asked = call.arguments.Int("value", 1);
  const std::string target = UnblockedTarget(call);
  // A send with an id is given once: the same id again succeeds and gives nothing.
  if (call.arguments.Has("sendId") && WasSent(call, target, call.arguments.Name("sendId"))) {
    return nullptr;
  }
  // Past the cap the call still succeeds, as the game's own count may be a day behind, but gives nothing.
  const int likes = GiveLikes(call, target, asked);
  if (likes == 0) {
    return nullptr;
  }
  Json pending = PendingLikes(call.db, target);
  if (pending.contains(call.player) || pending.size() < MaxPendingSenders) {
    pending[call.player] = AddLikes(pending.value(call.player, std::int64_t{0}), likes);
    playerData::Set(call.db, target, PendingLikesKey, ToText(pending));
    neighbours::AnswerLikes(call.db, target, call.player, pending[call.player].get<std::int64_t>());
  }
  const std::int64_t total = statistics::Get(call.db, target, statistics::Likes);
  statistics::Set(call.db, target, statistics::Likes, AddLikes(total, likes));
  return nullptr;
}

}  // namespace backend::friends
