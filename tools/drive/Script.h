#pragma once

#include <istream>

#include "Player.h"

/// Runs a play script, one command a line; docs/playing-by-script.md lists them. A failure throws
/// ScriptError with the line's number.
void RunScript(Player& player, std::istream& script);
