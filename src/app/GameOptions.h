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
  /// Tests leave the embedded service without the neighbourhood, which they do not count on.
  bool neighbours = true;

  void AddTo(CLI::App& commandLine);
};
