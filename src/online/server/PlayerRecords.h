#pragma once

#include "core/save/data/CharaData.h"
#include "core/save/data/LayoutData.h"
#include "core/util/StringExtensions.h"
#include "online/friends/QorvUserInfo.h"

/// The key that unlocks a player's backup, and when it was last used to restore it.
struct BackupInfo {
  std::string key;
  DateTime executedDate;

  BackupInfo(std::string key, DateTime executedDate) : key(std::move(key)), executedDate(executedDate) {}
  /// Throws for a text that is no date.
  BackupInfo(std::string key, std::string_view date)
      : BackupInfo(std::move(key), DateTime::Parse(date).value()) {}

  bool hasKey() const { return !RemoveWhitespace(key).empty(); }

  /// Holds a secret: not for the log.
  std::string ToString() const {
    return fmt::format("key: {}, executedDate: {}", key, executedDate.ToString());
  }
};

/// The operator's instruction to restore an account's backup on this device.
struct RestoreInfo {
  std::string userId;
  /// Without asking the player.
  bool isForce = false;

  /// Holds a secret: not for the log.
  std::string ToString() const {
    return fmt::format("userId: {}, isForce: {}", userId, isForce ? "True" : "False");
  }
};

/// All that is needed to build another player's room.
struct UserRoomInfo {
  std::shared_ptr<QorvUserInfo> userInfo;
  CharaData chara;
  LayoutData layout;
};
