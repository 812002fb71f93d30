#pragma once

#include "app/Game.h"

namespace CLI {
class App;
}

/// The windowed game from its command line to its last frame. A build adds its own options with
/// `addOptions` and what it adds to the game with `extras`, which is asked after the options are read.
int RunWindowed(int argc, char** argv, const std::function<void(CLI::App&)>& addOptions = {},
                const std::function<GameExtras()>& extras = {});
