#pragma once

#include "Player.h"

/// From wherever the game is, by taps alone: plays until the shop sells gems, opens it, and buys the first
/// gem pack through the test store. Ends back in the room.
void PlayToPurchase(Player& player);
