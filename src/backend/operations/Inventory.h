#pragma once

#include "backend/operations/Call.h"

/// The catalogue, the gifts that wait for a player, and currency balances.
namespace backend::inventory {

Json ReadCatalog(const Call& call);
Json Read(const Call& call);
Json Open(const Call& call);
Json SubtractCurrency(const Call& call);

/// Puts a catalogue item into a player's inventory.
void Give(Database& db, const Content& content, const std::string& player, const std::string& itemId,
          std::optional<UnixTime> expires);
/// Gives the item to the caller, unless it was given this way before.
Json GiveOnce(const Call& call, const std::string& itemId);

}  // namespace backend::inventory
