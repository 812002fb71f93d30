#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/Reward.h"
#include "engine/base/DateTime.h"
#include "flow/version/QorvVersion.h"

/// `Test` news is listed, but never opens.
VORLAPET_ENUM(NewsFormatType, Simple, Test, Event)

/// One announcement from the operator.
struct QorvNews {
  std::string newsId;
  std::string title;
  DateTime postedTime;
  /// What the save files remember it by.
  std::string key;
  std::string content;
  std::vector<std::string> imageKeys;
  /// Where the picture with the same index leads; missing or empty for one that leads nowhere.
  std::vector<std::string> links;
  NewsFormatType type = NewsFormatType::Simple;
  /// The lowest version of the game that it is meant for.
  std::optional<QorvVersion> version;
  /// Opens by itself until it has been seen.
  bool forceShow = false;
  int eventId = -1;
  /// Empty when it brings none.
  std::vector<QorvReward> gifts;
  bool emergency = false;

  bool isValid(const QorvVersion& appVersion) const { return !version || !version->IsHigherThan(appVersion); }
  std::string ToString() const {
    return fmt::format(
        "newsId: {}, title: {}, postedTime: {}, key: {}, content: {}, imageKeys: [{}], type: {}, emergency: "
        "{}",
        newsId, title, postedTime.ToString(), key, content, fmt::join(imageKeys, ", "), type,
        emergency ? "True" : "False");
  }
};
