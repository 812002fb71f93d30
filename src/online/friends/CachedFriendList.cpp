/*
 * Keeps the followed players, the followers and the follow candidates in memory, filled from the
 * server. Each of the first two is held twice, as a set of ids for quick lookup and as a list of
 * profiles, and the methods here change both together. Candidates are filtered against followIds,
 * so the friend lists should be loaded before them. Following or unfollowing later changes the
 * lists in place, without a reload.
 */
#include "online/friends/CachedFriendList.h"

#include "core/save/SaveManager.h"
#include "core/util/GenericUtils.h"
#include "engine/base/Log.h"
#include "flow/Mgr.h"
#include "online/server/ServerManager.h"

namespace {

bool IsMuted(const QorvUserInfo& user) {
  return Mgr::Save().user().muteUserIds.contains(user.backendId);
}

/// Takes the id by value: the list may hold the last reference to its owner.
bool Remove(std::set<std::string>& ids, UserInfoList& users, std::string id) {
  // The list is searched only if the id was in the set, so an unknown id costs no scan and gives
  // false.
  return ids.erase(id) > 0 &&
         std::erase_if(users, [&](const auto& user) { return user->backendId == id; }) > 0;
}

const char* ToText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

ServerManager& CachedFriendList::server() {
  return Mgr::Server();
}

Routine<bool> CachedFriendList::CacheBothList() {
  // The reload runs as a routine of the server and this one merely waits for it, so _isFetching is
  // cleared even when the waiter is dropped.
  co_return co_await server().StartRoutine(ReloadAndKeepFlags());
}

Routine<bool> CachedFriendList::ReloadAndKeepFlags() {
  _isFetching = true;
  _isCacheSuccess = co_await CacheFriendList();
  _isFetching = false;
  Log::Info("isCacheSuccess: {}", ToText(_isCacheSuccess));
  co_return _isCacheSuccess;
}

// Called directly, this refills the lists but leaves _isFetching and _isCacheSuccess as they were;
// CacheBothList keeps those.
Routine<bool> CachedFriendList::CacheFriendList() {
  Log::Info("フレンドリストをキャッシュします");
  const auto answer = co_await server().GetFriendList({QorvUserInfo::FollowTag, QorvUserInfo::FollowerTag});
  Log::Info("フレンドリスト取得コルーチン終了");
  Log::Info("成功か？→{}", ToText(!answer.isError));
  // Leaving here also keeps _isFollowerCacheSuccess true if an earlier reload had set it.
  if (answer.isError) co_return false;
  Refill(answer.content);
  _isFollowerCacheSuccess = true;
  Log::Info("キャッシュOK");
  co_return true;
}

void CachedFriendList::Refill(const UserInfoList& friends) {
  followIds.clear();
  followUsers.clear();
  followerIds.clear();
  followerUsers.clear();
  for (const auto& user : friends) {
    if (IsMuted(*user)) continue;
    // The insert fails for an id already present, so a player listed twice enters once and set and
    // list stay in step. A player with both tags enters both lists as the same shared object.
    if (user->HasTag(QorvUserInfo::FollowTag) && followIds.insert(user->backendId).second)
      followUsers.push_back(user);
    if (user->HasTag(QorvUserInfo::FollowerTag) && followerIds.insert(user->backendId).second)
      followerUsers.push_back(user);
  }
}

Routine<bool> CachedFriendList::CacheFollowCandidate() {
  auto answer = co_await server().GetRecentLoginUsers(maxSampleNumber, 0);
  if (answer.isError) {
    Log::Info("{}", answer.errorName());
    co_return false;
  }
  friendCandidateUsers = ChooseCandidates(std::move(answer.content));
  co_return true;
}

// Scores the players, sorts them best first, and drops those already followed or muted. Then
// negative scores are cut from the back, which relies on the sort, until minSampleNumber are left:
// of 12 players with five negative at the end, two go and 10 stay. The scores are written into the
// shared profiles.
UserInfoList CachedFriendList::ChooseCandidates(UserInfoList players) const {
  for (const auto& player : players) player->CalculateMatchPoint(Mgr::Save().play().rankData.qorvRank);
  GenericUtils::InsertSort(players, [](const auto& player) { return -player->priority; });
  std::erase_if(
      players, [&](const auto& player) { return followIds.contains(player->backendId) || IsMuted(*player); });
  while (std::ssize(players) > minSampleNumber && players.back()->priority < 0) players.pop_back();
  return players;
}

bool CachedFriendList::AddFollowUser(const std::shared_ptr<QorvUserInfo>& user) {
  // Checked before the tag is added, so that following twice does not give the profile a second
  // tag.
  if (!followIds.insert(user->backendId).second) return false;
  user->friendTags.emplace_back(QorvUserInfo::FollowTag);
  followUsers.push_back(user);
  return true;
}

bool CachedFriendList::RemoveFollowUser(const QorvUserInfo& user) {
  return Remove(followIds, followUsers, user.backendId);
}

bool CachedFriendList::RemoveFollowerUser(const QorvUserInfo& user) {
  return Remove(followerIds, followerUsers, user.backendId);
}
