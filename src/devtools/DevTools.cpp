#include "devtools/DevTools.h"

#include <CLI/CLI.hpp>

#include "devtools/DevScenes.h"
#include "devtools/debug/DebugScene.h"

namespace devtools {

void DevOptions::AddTo(CLI::App& commandLine) {
  // The developer scenes' options go here, beside those of the debug scene.
  (void)commandLine;
}

void RegisterScenes() {
  Scenes::Register("Debug", [](Node& root) { root.Add<DebugScene>(); });
  RegisterDevScenes();
}

void Start(const DevOptions& options) {
  if (!options.scene.empty()) {
    if (!FindDevScene(options.scene))
      throw std::runtime_error("there is no developer scene " + options.scene + "; --scene list names them");
    Scenes::Load(options.scene, Scenes::Mode::Single);
    return;
  }
  const std::vector<std::string> registered = Scenes::registered();
  if (std::ranges::find(registered, "loading") != registered.end()) {
    Scenes::Load("loading", Scenes::Mode::Single);
  } else {
    // The boot scene's own road, with the debug scene beside it.
    Scenes::Load("transmit", Scenes::Mode::Single);
    Scenes::Load("Debug");
  }
}

}  // namespace devtools
