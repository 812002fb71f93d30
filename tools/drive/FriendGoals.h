#pragma once

#include "Player.h"

/// The goals of the friends, the news and the reward codes. Each plays there by taps alone from wherever the
/// game is, unlocking by play what it needs, and ends back in the room.
namespace FriendGoals {

/// A random room, liked once, and home again.
void ToVisit(Player& player);
/// Finds that player by id, visits, likes and follows, and comes home.
void ToVisit(Player& player, const std::string& playerId);
/// Opens the newest news and takes its gift, if it has one.
void ToNews(Player& player);
/// Enters the code in the settings.
void ToCode(Player& player, const std::string& code);

}  // namespace FriendGoals
