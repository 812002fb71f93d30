#pragma once

#include <string>

namespace CLI {
class App;
}

/// What the developer build adds to the game. Nothing of the player's road reaches in here.
namespace devtools {

/// The developer build's own command line.
struct DevOptions {
  /// A developer scene to start in place of the game; empty starts the game with the debug scene beside it.
  std::string scene;

  /// Adds the options of the developer build, which the windowed build and the headless player share.
  void AddTo(CLI::App& commandLine);
};

/// Registers the debug scene and every developer scene, after the game's own.
void RegisterScenes();

/// Begins the developer build: the named developer scene, or the loading scene, which brings the room and
/// the debug scene together. Throws for a scene that is not registered.
void Start(const DevOptions& options);

}  // namespace devtools
