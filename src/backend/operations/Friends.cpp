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

/// The owner may write this key too, so only well-formed counts are carried over.
Json PendingLikes(Database& db, const std::string& player) {
  const Json stored = Json::parse(playerData::Get(db, player, PendingLikesKey).value_or(""), nullptr, false);
  Json pending = Json::object();
  for (const auto& sender : stored.items()) {
    if (stored.is_object() && sender.value().is_number_integer()) {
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
      "SELECT other, max(outgoing), max(NOT outgoing) FROM ("
      "  SELECT id, target AS other, 1 AS outgoing FROM follows WHERE player = ?1"
      "  UNION ALL SELECT id, player, 0 FROM follows WHERE target = ?1)"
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
  call.db.Run("INSERT OR IGNORE INTO follows(player, target) VALUES(?, ?)", call.player, target);
  CountFollowers(call.db, target);
  return nullptr;
}

Json CancelFollow(const Call& call) {
  Unfollow(call.db, call.player, Target(call));
  return nullptr;
}

Json Block(const Call& call) {
  const std::string target = Target(call);
  call.db.Run("INSERT OR IGNORE INTO blocks VALUES(?, ?)", call.player, target);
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

Json SendLikes(const Call& call) {
  const int likes = call.arguments.Int("value", 1);
  const std::string target = UnblockedTarget(call);
  Json pending = PendingLikes(call.db, target);
  pending[call.player] = AddLikes(pending.value(call.player, std::int64_t{0}), likes);
  playerData::Set(call.db, target, PendingLikesKey, ToText(pending));
  neighbours::AnswerLikes(call.db, target, call.player, pending[call.player].get<std::int64_t>());
  const std::int64_t total = statistics::Get(call.db, target, statistics::Likes);
  statistics::Set(call.db, target, statistics::Likes, AddLikes(total, likes));
  return nullptr;
}

}  // namespace backend::friends
