#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace CLI {
class App;
}

/// The command line that the window and the headless player share. Empty means the default.
struct GameOptions {
  std::string dataDir;
  std::string server;
  std::string language;
  std::string link;
  std::optional<Vec2> size;

  void AddTo(CLI::App& commandLine);
};
