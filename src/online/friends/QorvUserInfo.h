#pragma once

#include <memory>

#include "platform/service/Answers.h"

/// Another player's public profile. The lists that hold the same player share one of these.
class QorvUserInfo {
public:
  static constexpr const char* FollowTag = "follow";
  static constexpr const char* FollowerTag = "follower";

  std::string backendId;
  std::optional<std::string> userName;
  int rank = 0;
  DateTime lastLogin;
  DateTime createdDate;
  int profileIconId = 0;
  int likes = 0;
  int follower = 0;
  int recentNews = 0;
  int totalCharacter = 0;
  int numberOfQorvEat = 0;
  int numberOfFoundChara = 0;
  int recentQorvParam = 0;
  /// Takes no part in friends and visits.
  bool noSocial = false;
  /// What this player is to me.
  std::vector<std::string> friendTags;
  /// The match score by which players are recommended.
  float priority = 0;

  QorvUserInfo(std::string playerId, std::optional<std::string> name, DateTime lastLogin,
               DateTime createdDate, const std::vector<platform::Statistic>& statistics,
               std::vector<std::string> tags = {});

  void SetStatisticValues(const std::vector<platform::Statistic>& statistics);
  /// The name to show, also for a player who has not chosen one.
  std::string UserName() const;
  bool HasTag(std::string_view tag) const;
  /// Sorting by this puts the highest priority first.
  int CompareTo(const QorvUserInfo& other) const;

  /// Scores with a good deal of chance in them. The plain one favours my own rank, `_Best` sixteen ranks
  /// above it, and `_Higher` any high rank.
  static float CalculateMatchPoint(int myRank, int youRank);
  static float CalculateMatchPoint_Best(int myRank, int youRank);
  static float CalculateMatchPoint_Higher(int myRank, int youRank);
  void CalculateMatchPoint(int targetRank) { priority = CalculateMatchPoint(targetRank, rank); }
  void CalculateMatchPoint_Best(int targetRank) { priority = CalculateMatchPoint_Best(targetRank, rank); }
  void CalculateMatchPoint_Higher(int targetRank) { priority = CalculateMatchPoint_Higher(targetRank, rank); }
};

using UserInfoList = std::vector<std::shared_ptr<QorvUserInfo>>;
