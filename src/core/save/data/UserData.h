#pragma once

#include <string>

#include "core/save/data/SavableData.h"
#include "core/types/Birthday.h"
#include "core/types/FriendShipType.h"
#include "core/types/OrderedMap.h"
#include "core/types/OrderedSet.h"
#include "core/types/RewardCodeType.h"

/// "user.dat": the player's account and profile.
struct UserData final : SavableData {
  /// Stored until the player chooses a name; shown through `LocalizedUserName`.
  static constexpr const char* DefaultUserName = "ななしさん";

  std::string userId;
  std::string userName = DefaultUserName;
  bool approvePrivacy = false;
  OrderedSet<int> rcodes;  ///< Reward-code campaigns received.
  Birthday birthday;
  bool skipBirthday = false;
  int likes = 0;
  int follower = 0;
  bool hasNameChanged = false;
  OrderedSet<std::string> muteUserIds;
  DateTime startDate;        ///< When the account was made; the zero date until known.
  DateTime lastShowAppOpen;  ///< Device time of the last app-open ad.
  int iconId = 0;
  OrderedMap<std::string, int> friendshipValue;
  bool publicUpload = false;  ///< The save data has been published once.
  VORLAPET_FIELDS(userId, userName, approvePrivacy, rcodes, birthday, skipBirthday, likes, follower,
                  hasNameChanged, muteUserIds, startDate, lastShowAppOpen, iconId, friendshipValue,
                  publicUpload)

  void Init() override { *this = {}; }

  std::string LocalizedUserName() const;
  void ReceiveRewardCode(RewardCodeType type) { rcodes.insert(static_cast<int>(type)); }
  bool HasReceived(RewardCodeType type) const { return rcodes.contains(static_cast<int>(type)); }
  void AddFriendShipValue(const std::string& playerId, int amount) { friendshipValue[playerId] += amount; }
  FriendShipType GetFriendShipType(const std::string& playerId) const;
};
