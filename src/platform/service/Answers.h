#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

// What the service answers, member for member as docs/server.md lists it. Times are in UTC.
namespace platform {

struct EntityKey {
  std::string id;
  std::string type;
  VORLAPET_FIELDS(id, type)
};

struct LoginAnswer {
  std::string playerId;
  std::string token;
  bool newlyCreated = false;
  EntityKey entity;
  VORLAPET_FIELDS(playerId, token, newlyCreated, entity)
};

struct TimeAnswer {
  DateTime time;
  VORLAPET_FIELDS(time)
};

/// Player data or title data. A key that the service does not have is absent.
struct DataAnswer {
  std::map<std::string, std::string> data;
  VORLAPET_FIELDS(data)

  std::optional<std::string> Find(const std::string& key) const {
    return data.contains(key) ? std::optional(data.at(key)) : std::nullopt;
  }
};

struct Statistic {
  std::string name;
  int value = 0;
  VORLAPET_FIELDS(name, value)
};

struct StatisticsAnswer {
  std::vector<Statistic> statistics;
  VORLAPET_FIELDS(statistics)
};

/// What everybody may know of a player. Account information is the same without the statistics.
struct Profile {
  std::string playerId;
  std::optional<std::string> displayName;
  DateTime created;
  std::optional<DateTime> lastLogin;
  std::vector<Statistic> statistics;
  VORLAPET_FIELDS(playerId, displayName, created, lastLogin, statistics)
};

struct ProfileAnswer {
  Profile profile;
  VORLAPET_FIELDS(profile)
};

struct LeaderboardEntry {
  int position = 0;
  int value = 0;
  Profile profile;
  VORLAPET_FIELDS(position, value, profile)
};

struct LeaderboardAnswer {
  std::vector<LeaderboardEntry> entries;
  VORLAPET_FIELDS(entries)
};

struct Friend {
  Profile profile;
  std::optional<std::vector<std::string>> tags;
  VORLAPET_FIELDS(profile, tags)
};

struct FriendsAnswer {
  std::vector<Friend> friends;
  VORLAPET_FIELDS(friends)
};

struct NewsItem {
  std::string newsId;
  std::string title;
  DateTime timestamp;
  std::string body;
  VORLAPET_FIELDS(newsId, title, timestamp, body)
};

struct NewsAnswer {
  std::vector<NewsItem> news;
  VORLAPET_FIELDS(news)
};

struct UrlAnswer {
  std::string url;
  VORLAPET_FIELDS(url)
};

/// An entry of the catalogue, with its custom data, or of the inventory, with its expiry.
struct Item {
  std::string itemId;
  std::string itemClass;
  std::string displayName;
  std::optional<std::string> customData;
  std::optional<DateTime> expires;
  VORLAPET_FIELDS(itemId, itemClass, displayName, customData, expires)
};

struct ItemsAnswer {
  std::vector<Item> items;
  VORLAPET_FIELDS(items)
};

struct BalanceAnswer {
  int balance = 0;
  VORLAPET_FIELDS(balance)
};

}  // namespace platform
