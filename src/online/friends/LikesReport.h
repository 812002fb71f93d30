#pragma once

#include "core/types/OrderedMap.h"
#include "online/friends/QorvUserInfo.h"

/// How many likes each player sent, by player id.
using LikesMap = OrderedMap<std::string, int>;

/// The likes that came since the last look, for the ticker and the pet to tell of.
struct LikesReport {
  bool isFetched = false;
  LikesMap likes;
  int totalLikes = 0;
  /// The last of the senders whom the player follows, or null; and how many that one sent.
  std::shared_ptr<QorvUserInfo> knownUserInfo;
  int knownUserLikes = 0;
  /// Stays set through later reports.
  bool hasAlreadyReportedByChara = false;

  bool hasKnownUser() const { return knownUserInfo != nullptr; }
  void SetReport(LikesMap received);
};
