#include "online/friends/CachedUserCandidates.h"

#include "core/save/SaveManager.h"
#include "core/util/GenericUtils.h"
#include "flow/Mgr.h"
#include "online/server/ServerManager.h"

namespace {

/// Below this a match is poor enough to leave out, while enough better ones remain.
constexpr float PoorMatch = -30;

}  // namespace

ServerManager& CachedUserCandidates::server() {
  return Mgr::Server();
}

UserInfoList CachedUserCandidates::ChooseFrom(UserInfoList players, int myRank) const {
  const auto& muted = Mgr::Save().user().muteUserIds;
  std::erase_if(players,
                [&](const auto& player) { return player->noSocial || muted.contains(player->backendId); });
  for (const auto& player : players) {
    switch (Random::Range(0, 3)) {
      case 2:
        player->CalculateMatchPoint(myRank);
        break;
      case 1:
        player->CalculateMatchPoint_Best(myRank);
        break;
      default:
        player->CalculateMatchPoint_Higher(myRank);
        break;
    }
  }
  GenericUtils::InsertSort(players, [](const auto& player) { return -player->priority; });
  ThinOut(players, minSampleNumber);
  return players;
}

void CachedUserCandidates::ThinOut(UserInfoList& players, int least) {
  // From the end, and only while more than the least are left: so the poorest go first.
  for (auto i = std::ssize(players) - 1; i >= 0 && std::ssize(players) > least; --i) {
    if (players[i]->priority < PoorMatch) players.erase(players.begin() + i);
  }
}

Routine<ConnRes<UserInfoList>> CachedUserCandidates::CreateRandomVisitUsers() {
  auto reading = server().GetRecentLoginUsers(maxSampleNumber, nowPage * maxSampleNumber);
  nowPage = nowPage + 1 > maxPages ? 0 : nowPage + 1;
  auto answer = co_await std::move(reading);
  if (answer.isError) co_return answer.With(UserInfoList());
  co_return answer.With(ChooseFrom(std::move(answer.content), Mgr::Save().play().rankData.qorvRank));
}

Routine<bool> CachedUserCandidates::FillStock() {
  if (hasStock()) co_return true;
  auto refill = co_await CreateRandomVisitUsers();
  if (refill.isError) co_return false;
  cachedRandomUsers = std::move(refill.content);
  nextVisitIndex = 0;
  co_return true;
}

Routine<ConnRes<std::shared_ptr<QorvUserInfo>>> CachedUserCandidates::GetRandomVisitUser() {
  ConnRes<std::shared_ptr<QorvUserInfo>> answer;
  if (!hasStock()) {
    auto refill = co_await CreateRandomVisitUsers();
    answer.isError = refill.isError;
    answer.errorCode = refill.errorCode;
    if (!refill.isError) {
      cachedRandomUsers = std::move(refill.content);
      nextVisitIndex = 0;
    }
  }
  if (cachedRandomUsers.empty()) {
    answer.isError = true;
  } else if (!answer.isError) {
    answer.content = cachedRandomUsers[nextVisitIndex++];
  }
  co_return answer;
}

Routine<ConnRes<std::shared_ptr<UserRoomInfo>>> CachedUserCandidates::GetRandomRoomInfo() {
  const auto candidate = co_await GetRandomVisitUser();
  if (candidate.isError) co_return ConnRes<std::shared_ptr<UserRoomInfo>>{.isError = true};
  co_return co_await server().GetUserRoomInfo(candidate.content);
}
