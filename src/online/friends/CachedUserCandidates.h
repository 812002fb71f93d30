#pragma once

#include <memory>
#include <optional>

#include "engine/routine/Routine.h"
#include "online/server/PlayerRecords.h"
#include "platform/service/ConnRes.h"

class ServerManager;

/// Whose room a random visit lands in. It hands out a stock of recent players, best match first, and reads
/// the next page of recent players when the stock is used up: five pages, and then the first again.
class CachedUserCandidates {
public:
  int maxSampleNumber = 100;
  /// Thinning out the worst matches stops here.
  int minSampleNumber = 50;
  UserInfoList cachedRandomUsers;
  int maxPages = 4;
  int nowPage = 0;
  int nextVisitIndex = 0;

  static ServerManager& server();
  bool hasStock() const { return nextVisitIndex < std::ssize(cachedRandomUsers); }

  /// The next page, without private and muted players, scored and sorted. A failed read advances too.
  Routine<ConnRes<UserInfoList>> CreateRandomVisitUsers();
  /// Reads a page when the stock is used up; false when that failed.
  Routine<bool> FillStock();
  /// Reads the next page into the stock. While one read runs, every other asker waits for it and shares
  /// its outcome, so that two refills at once neither turn two pages nor undo each other.
  Routine<ConnRes<>> Refill();
  /// An error without a code: nobody to visit on this page.
  Routine<ConnRes<std::shared_ptr<QorvUserInfo>>> GetRandomVisitUser();
  /// An error without a code: nobody, or a player whose room cannot be read; try again.
  Routine<ConnRes<std::shared_ptr<UserRoomInfo>>> GetRandomRoomInfo();

  /// The scoring and thinning of one page, for a player of rank `myRank`.
  UserInfoList ChooseFrom(UserInfoList players, int myRank) const;
  /// Drops the poor matches of a sorted list from its end, while more than `least` are left.
  static void ThinOut(UserInfoList& players, int least);

private:
  /// The outcome of the running refill, empty until it ends; null when none runs.
  std::shared_ptr<std::optional<ConnRes<>>> _refill;
};
