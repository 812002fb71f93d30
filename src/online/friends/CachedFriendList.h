#pragma once

#include <set>

#include "engine/routine/Routine.h"
#include "online/friends/QorvUserInfo.h"

class ServerManager;

/// Whom I follow, who follows me, and whom I might like to. Muted players never enter by a reload, and a
/// failed reload changes no list.
class CachedFriendList {
public:
  std::set<std::string> followIds;
  UserInfoList followUsers;
  std::set<std::string> followerIds;
  UserInfoList followerUsers;
  UserInfoList friendCandidateUsers;
  /// How many recent players are considered as candidates, and how few may be left by thinning out.
  int maxSampleNumber = 100;
  int minSampleNumber = 10;

  static ServerManager& server();
  bool isFetching() const { return _isFetching; }
  /// Of the last reload.
  bool isCacheSuccess() const { return _isCacheSuccess; }
  /// Of any reload so far.
  bool isFollowerCacheSuccess() const { return _isFollowerCacheSuccess; }

  /// Reloads both sides and keeps the flags; it finishes even if the scene that asked does not.
  Routine<bool> CacheBothList();
  Routine<bool> CacheFriendList();
  Routine<bool> CacheFollowCandidate();

  // Each tells whether it changed anything.
  bool AddFollowUser(const std::shared_ptr<QorvUserInfo>& user);
  bool RemoveFollowUser(const QorvUserInfo& user);
  bool RemoveFollowerUser(const QorvUserInfo& user);

private:
  Routine<bool> ReloadAndKeepFlags();
  void Refill(const UserInfoList& friends);
  UserInfoList ChooseCandidates(UserInfoList players) const;

  bool _isFetching = false;
  bool _isCacheSuccess = false;
  bool _isFollowerCacheSuccess = false;
};
