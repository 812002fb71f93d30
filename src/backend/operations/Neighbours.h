#pragma once

#include "backend/storage/Database.h"

#include <filesystem>

/// The players who live on every service from the start. Their file is made from the game's content (see
/// `vorlapet-check-content --neighbourhood`); they never log in.
namespace backend::neighbours {

/// Adds those of the file who are not there yet, with their rooms, numbers and follows, and tells how many
/// were added. Throws for a file that is no neighbourhood.
int Add(Database& db, const std::filesystem::path& file);
/// Whether the embedded service has added them once already.
bool WereAdded(Database& db);

/// A neighbour who follows back after some likes does so once this player has sent that many.
void AnswerLikes(Database& db, const std::string& neighbour, const std::string& sender, std::int64_t likes);

}  // namespace backend::neighbours
