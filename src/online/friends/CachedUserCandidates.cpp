#include "online/friends/CachedUserCandidates.h"

#include "core/save/SaveManager.h"
#include "core/util/GenericUtils.h"
#include "engine/base/ScopeExit.h"
#include "engine/routine/Waits.h"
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

Routine<ConnRes<>> CachedUserCandidates::Refill() {
  // A refill that is running already fills the stock for every asker: a second read at once would turn two
  // pages and keep only the later one, and reset the stock under a visit that drew from the first.
  if (_refill) {
    const std::shared_ptr<std::optional<ConnRes<>>> running = _refill;
    co_await WaitWhile([running] { return !running->has_value(); });
    co_return **running;
  }
  const auto outcome = std::make_shared<std::optional<ConnRes<>>>();
  _refill = outcome;
  // Also when the read is cut short, so that nobody waits for it for ever.
  const ScopeExit done([this, outcome] {
    if (!outcome->has_value()) outcome->emplace(ConnRes<>::Failure(ErrorCode::None));
    if (_refill == outcome) _refill.reset();
  });
  auto refill = co_await CreateRandomVisitUsers();
  if (!refill.isError) {
    cachedRandomUsers = std::move(refill.content);
    nextVisitIndex = 0;
  }
  outcome->emplace(refill.With(NoContent{}));
  co_return **outcome;
}

Routine<bool> CachedUserCandidates::FillStock() {
  if (hasStock()) co_return true;
  co_return !(co_await Refill()).isError;
}

Routine<ConnRes<std::shared_ptr<QorvUserInfo>>> CachedUserCandidates::GetRandomVisitUser() {
  ConnRes<std::shared_ptr<QorvUserInfo>> answer;
  if (!hasStock()) {
    const ConnRes<> refill = co_await Refill();
    answer.isError = refill.isError;
    answer.errorCode = refill.errorCode;
  }
  // Nobody on this page, or another visit drew the last of a shared refill meanwhile.
  if (!answer.isError && !hasStock()) answer.isError = true;
  if (!answer.isError) answer.content = cachedRandomUsers[nextVisitIndex++];
  co_return answer;
}

Routine<ConnRes<std::shared_ptr<UserRoomInfo>>> CachedUserCandidates::GetRandomRoomInfo() {
  const auto candidate = co_await GetRandomVisitUser();
  if (candidate.isError) co_return ConnRes<std::shared_ptr<UserRoomInfo>>{.isError = true};
  co_return co_await server().GetUserRoomInfo(candidate.content);
}
