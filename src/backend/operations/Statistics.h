#pragma once

#include "backend/operations/Call.h"

/// Named 32-bit numbers per player, each with a leaderboard, and the events that players report.
namespace backend::statistics {

constexpr const char* Likes = "likes";
constexpr const char* Follower = "follower";

Json Write(const Call& call);
Json Read(const Call& call);
Json ReadLeaderboard(const Call& call);
Json WriteEvent(const Call& call);

Json All(Database& db, const std::string& player);
std::int64_t Get(Database& db, const std::string& player, const std::string& name);
void Set(Database& db, const std::string& player, const std::string& name, std::int64_t value);
void RecordEvent(const Call& call, const std::string& name, const std::string& body);

}  // namespace backend::statistics
