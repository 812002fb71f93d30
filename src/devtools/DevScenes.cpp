#include "devtools/DevScenes.h"

#include "devtools/scenes/TestScenes.h"

namespace devtools {

namespace {

std::vector<DevScene>& All() {
  static std::vector<DevScene> scenes;
  return scenes;
}

}  // namespace

void AddDevScene(DevScene scene) {
  Scenes::Register(scene.name, scene.build);
  // Registering again, as a second game in one process does, replaces it.
  std::erase_if(All(), [&](const DevScene& other) { return other.name == scene.name; });
  All().push_back(std::move(scene));
}

std::span<const DevScene> DevScenes() {
  return All();
}

const DevScene* FindDevScene(std::string_view name) {
  const auto found = std::ranges::find(All(), name, &DevScene::name);
  return found == All().end() ? nullptr : &*found;
}

void RegisterDevScenes() {
  // Each folder of developer scenes adds its registration call here, one line each.
  TestScenes::Register();
}

}  // namespace devtools
