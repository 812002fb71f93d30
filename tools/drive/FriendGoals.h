#pragma once

#include "Player.h"

/// The goals of the friends, the news and the reward codes. Each plays there by taps alone from wherever the
/// game is, unlocking by play what it needs, and ends back in the room.
namespace FriendGoals {

/// A random room, liked once, and home again.
void ToVisit(Player& player);
/// Finds that player by id, visits, likes once, and comes home.
void ToVisit(Player& player, const std::string& playerId);
/// Finds that player by id, visits, follows (unless followed already) without a like, and comes home.
void ToFollow(Player& player, const std::string& playerId);
/// Opens the player's own profile from the friend menu, renames them to that name, and comes home.
void ToProfile(Player& player, const std::string& name);
/// Opens the player's own profile from the friend menu, takes the first other portrait that they may have,
/// and comes home.
void ToPortrait(Player& player);
/// Opens the newest news and takes its gift, if it has one.
void ToNews(Player& player);
/// Enters the code in the settings.
void ToCode(Player& player, const std::string& code);

}  // namespace FriendGoals
