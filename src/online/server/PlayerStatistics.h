#pragma once

#include "platform/service/Answers.h"

class SaveManager;

/// The numbers that make up the player's public profile.
struct PlayerStatistics {
  static constexpr const char* QorvRank = "qorvRank";
  static constexpr const char* NumberOfAdPressed = "numberOfAdPressed";
  static constexpr const char* NumberOfQorvEat = "numberOfQorvEat";
  static constexpr const char* TotalCharacter = "totalCharacter";
  static constexpr const char* Level = "level";
  static constexpr const char* LastLogin = "LastLogin";
  static constexpr const char* Likes = "likes";
  static constexpr const char* Follower = "follower";
  static constexpr const char* RecentNews = "recentNews";
  static constexpr const char* NumberOfFoundChara = "numberOfFoundCharacter";
  static constexpr const char* RecentQorvParam = "recentQorvParameter";
  static constexpr const char* ProfileIconId = "profileIconId";

  /// The last login of a player who is not to be found or visited.
  static constexpr int Private = -1;
  static constexpr int MinPublicRank = 4;

  int qorvRank = 1;
  int numberOfAdPressed = 0;
  int numberOfQorvEat = 0;
  int totalCharacter = 1;
  int lastlogin = Private;
  int follower = 0;
  int recentNews = 0;
  int numberOfFoundChara = 0;
  int recentQorvParam = 0;
  int profileIconId = 0;

  /// Those of a new player.
  PlayerStatistics() = default;
  PlayerStatistics(SaveManager& save, DateTime lastLoginUtc, int follower);

  /// Logs and gives -1 for a name that is not uploaded.
  int GetValue(std::string_view name) const;
  void SetStatisticUpdate(std::vector<platform::Statistic>& updates) const;
  static std::vector<platform::Statistic> CreateInitialStatisticUpdate();
  static std::vector<platform::Statistic> CreateInitialIconStatisticUpdate() { return {{ProfileIconId, 0}}; }
  static std::vector<std::string> CreateFetchStatisticsNames() { return {Likes, Follower}; }

  /// Packed to the minute from the year down, so that a leaderboard lists the latest first.
  static int CreateLastLoginValue(DateTime time);
  static DateTime FromLastLogin(int packed);
  /// The packed time, or `Private` for a beginner and for a player who wants no visitors.
  static int LastLoginFor(int rank, bool wantsVisitors, DateTime utc);
};
