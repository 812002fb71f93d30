/*
 * Writes the player's statistics to the service and reads statistics and leaderboards back. The
 * writes share one helper, which sends a list of names and values in a single call. Rank, room
 * permission and time travel together as the last login value, and GetRecentLoginUsers reads the
 * leaderboard of that same statistic.
 */
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "online/server/ServerManager.h"
#include "platform/service/ServiceClient.h"

namespace {

// Callers pass lists that die when they return, so this must read them before returning; as a
// coroutine it could wake to a dead reference.
Routine<ConnRes<>> Write(const std::vector<platform::Statistic>& statistics) {
  return platform::Service().Call("statistics/write", {{"statistics", statistics}});
}

}  // namespace

PlayerStatistics ServerManager::CurrentStatistics() const {
  // The follower count is only as current as `friendList` in memory.
  return {Mgr::Save(), Now_Utc(), static_cast<int>(friendList.followerUsers.size())};
}

void ServerManager::UpdateStatistics(PlayerStatistics statistics) {
  StartRoutine(UpdateStatisticsAsync(statistics));
}

Routine<ConnRes<>> ServerManager::UpdateStatisticsAsync(PlayerStatistics statistics) {
  auto updates = PlayerStatistics::CreateInitialStatisticUpdate();
  statistics.SetStatisticUpdate(updates);
  return Write(updates);
}

Routine<ConnRes<>> ServerManager::UpdateProfileIconAsync(int newProfileIconId) {
  auto updates = PlayerStatistics::CreateInitialIconStatisticUpdate();
  // The initial list must hold at least one entry, since front() of an empty vector is undefined.
  updates.front().value = newProfileIconId;
  return Write(updates);
}

Routine<> ServerManager::FetchStatistic() {
  const auto answer = co_await platform::Service().Call<platform::StatisticsAnswer>(
      "statistics/read", {{"names", PlayerStatistics::CreateFetchStatisticsNames()}});
  // A statistic that the answer does not name keeps its old value, and the save file is not
  // written here.
  for (const auto& [name, value] : answer.content.statistics) {
    if (name == PlayerStatistics::Likes) Mgr::Save().user().likes = value;
    if (name == PlayerStatistics::Follower) Mgr::Save().user().follower = value;
  }
}

void ServerManager::SendLastLogin() {
  // The setting mutes visits, so it is negated: muted gives a room that is not public.
  StartRoutine(UpdateRoomPermission(!Mgr::Save().cached().config.muteRndVisit));
}

/// In UTC, as every other writer of the last login packs it: the leaderboard orders them all together,
/// and a local time would move a player up or down by the zone's offset.
Routine<ConnRes<>> ServerManager::UpdateRoomPermission(bool isPublic) {
  const int rank = Mgr::Save().play().rankData.qorvRank;
  return Write({{PlayerStatistics::LastLogin, PlayerStatistics::LastLoginFor(rank, isPublic, Now_Utc())}});
}

Routine<ConnRes<platform::LeaderboardAnswer>> ServerManager::GetLeaderboardUsers(int maxNumber,
                                                                                 std::string statisticName,
                                                                                 int startPosition) {
  return platform::Service().Call<platform::LeaderboardAnswer>(
      "leaderboard/read", {{"name", statisticName}, {"start", startPosition}, {"count", maxNumber}});
}

Routine<ConnRes<UserInfoList>> ServerManager::GetRecentLoginUsers(int number, int startPosition) {
  const auto answer = co_await GetLeaderboardUsers(number, PlayerStatistics::LastLogin, startPosition);
  UserInfoList users;
  for (const auto& entry : answer.content.entries) {
    // The player's own entry is dropped after the read, so asking for 20 may give 19.
    if (entry.profile.playerId != _myBackendId) users.push_back(MakeUserInfo(entry.profile));
  }
  co_return answer.With(std::move(users));
}
