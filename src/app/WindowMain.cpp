#include "app/WindowMain.h"

#include <CLI/CLI.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/window/Window.h"

int RunWindowed(int argc, char** argv, const std::function<void(CLI::App&)>& addOptions,
                const std::function<GameExtras()>& extras) {
  GameOptions options;
  CLI::App commandLine("Vorlapet: raise a pet that eats words.");
  options.AddTo(commandLine);
  std::string renderer = "auto";
  commandLine.add_option("--renderer", renderer, "How to draw: auto, gpu or software")
      ->check(
          CLI::IsMember(std::vector<std::string>(std::begin(Window::Renderers), std::end(Window::Renderers))))
      ->capture_default_str();
  // The system's by default; a benchmark fixes it, so that one run's hearts and walk are the next run's.
  std::optional<uint64_t> seed;
  commandLine.add_option("--seed", seed, "For the random numbers, instead of the system's");
  if (addOptions) addOptions(commandLine);
  CLI11_PARSE(commandLine, argc, argv);
  if (seed) Random::Seed(*seed);

  try {
    // A second copy says so before any window flashes up.
    auto dataLock = Game::ClaimDataFolder(options);
    Game::ReadContentAhead();
    Window window("Vorlapet", options.size, renderer);
    Game game(options, std::move(dataLock), extras ? extras() : GameExtras{});
    window.SetIcon("icon/pals");
    game.Start();
    window.Run();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    // Without a window there was no game to wait for the content, and the process must not end under it.
    Game::FinishReadingAhead();
    return 1;
  }
  return 0;
}
