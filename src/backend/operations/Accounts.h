#pragma once

#include "backend/operations/Call.h"

/// Logins, tokens and profiles. A login id is the player's only credential: only its hash is kept.
namespace backend::accounts {

Json Login(const Call& call);
Json ReadAccount(const Call& call);
Json ReadProfile(const Call& call);
Json SetDisplayName(const Call& call);
Json SetLanguage(const Call& call);

/// The player a token belongs to; throws NotAuthenticated otherwise.
std::string Authenticate(Database& db, const std::string& token);
/// Throws AccountNotFound for an unknown player id.
void Require(Database& db, const std::string& player);
/// The player that "playerId" names, or the caller when it names nobody.
std::string NamedOrCaller(const Call& call);
/// What everybody may know about a player.
Json Profile(Database& db, const std::string& player);
std::string Language(const Call& call);

}  // namespace backend::accounts
