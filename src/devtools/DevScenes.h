#pragma once

#include <span>

#include "engine/scene/Scenes.h"

namespace devtools {

/// A scene that `--scene NAME` starts instead of the game.
struct DevScene {
  std::string name;
  /// One line for `--scene list`.
  std::string about;
  Scenes::Builder build;
};

/// Registers it with the scene tree under its name, and remembers it for `--scene`.
void AddDevScene(DevScene scene);
/// In the order added.
std::span<const DevScene> DevScenes();
/// Null when there is none of that name.
const DevScene* FindDevScene(std::string_view name);

/// Adds every developer scene; each folder of them has one registration call in it.
void RegisterDevScenes();

}  // namespace devtools
