#pragma once

#include <optional>
#include <string>

#include "Player.h"

/// Plays on by taps until lessons are open and paid for, buys one (the first affordable, or the one named),
/// plays it to its end and comes back to the room.
void PlayToLesson(Player& player, const std::optional<std::string>& name);
