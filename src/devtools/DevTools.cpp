#include "devtools/DevTools.h"

#include <CLI/CLI.hpp>

#include "devtools/DevScenes.h"
#include "devtools/debug/DebugScene.h"
#include "flow/boot/ScreenInitializer.h"

namespace devtools {

void DevOptions::AddTo(CLI::App& commandLine) {
  // The developer scenes' options go here, beside those of the debug scene.
  commandLine
      .add_option("--scene", scene,
                  "A developer scene to start in place of the game; \"list\" names them all")
      ->each([&commandLine](const std::string& name) {
        if (name != "list") return;
        // Where the scenes need a --dev beside them, the list does too: it runs before that rule is checked.
        const CLI::Option* dev = commandLine.get_option_no_throw("--dev");
        if (dev && dev->count() == 0) throw CLI::RequiresError("--scene", "--dev");
        RegisterDevScenes();
        for (const DevScene& each : DevScenes()) fmt::print("{}\t{}\n", each.name, each.about);
        std::fflush(stdout);
        std::exit(0);
      });
}

void RegisterScenes() {
  Scenes::Register("Debug", [](Node& root) { root.Add<DebugScene>(); });
  RegisterDevScenes();
}

void Start(const DevOptions& options) {
  // The logo does this on the player's road, which the developer build does not take.
  ScreenInitializer::SetResolution();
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
