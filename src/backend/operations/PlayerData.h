#pragma once

#include "backend/operations/Call.h"

/// Each player's keys with text values: the copies of the save files, and notes from the service.
namespace backend::playerData {

Json Write(const Call& call);
Json Read(const Call& call);

bool IsOperatorKey(std::string_view key);
std::optional<std::string> Get(Database& db, const std::string& player, const std::string& key);
void Set(Database& db, const std::string& player, const std::string& key, const std::string& value);
void Remove(Database& db, const std::string& player, const std::string& key);

}  // namespace backend::playerData
