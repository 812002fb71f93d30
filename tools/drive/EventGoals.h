#pragma once

#include "Player.h"

/// The goals of the held events, reached by taps alone from wherever the game is.
namespace EventGoals {

/// Into the square of the event held now. Fails when none is held.
void ToEventSquare(Player& player);
/// Plays meals until candies alone pay for one of the goods in the square's shop; ends in the room.
void ToEventCandies(Player& player);
/// Into the square, as `ToEventSquare`, and buys the first of its shop's goods that candies alone pay for,
/// playing meals until the candies are enough; ends back in the room.
void ToEventPurchase(Player& player);
/// Rolls the die once on the board of the board-game event held now and plays the turn to its end; a turn
/// that was cut short is finished instead. Without `mayRoll`, it only finishes such a turn.
void ToBoard(Player& player, bool mayRoll = true);

}  // namespace EventGoals
