#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "Measures.h"
#include "app/Game.h"
#include "drive/Player.h"
#include "drive/Script.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SdlSurface.h"

/// A game on a folder of its own, with a stand-in for the window.
struct Session {
  Session() { Restart(); }

  void Restart() {
    game.reset();
    game.emplace(GameOptions{.dataDir = folder, .language = "en"});
    game->Start();
  }

  /// A room with as many characters and pieces as a long game has.
  void FillRoom() {
    std::ifstream script(std::filesystem::canonical(ShippedContent()) /
                         "../tests/play/scenes/late-game.script");
    RunScript(player, script);
    Restart();
    Autoplay(player).ToRoom();
  }

  /// The content the game ships, wherever the sessions' content was moved to.
  static const Path& ShippedContent() {
    static const Path shipped = Paths::content();
    return shipped;
  }

  /// Has the sessions that follow play on a copy of the shipped content whose schedule of events begins with
  /// `row`, so that the event it names is the one held over their dates (the first row that holds a date
  /// wins). The copy links to the shipped files, all but the schedule.
  static void HoldEvent(std::string_view row) {
    const Path& shipped = ShippedContent();
    const Path copy = Paths::programs().parent_path() / "game-data" /
                      fmt::format("{}-content", program_invocation_short_name);
    std::filesystem::remove_all(copy);
    const Path from = std::filesystem::canonical(shipped);
    std::filesystem::create_directories(copy);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
      const Path to = copy / std::filesystem::relative(entry.path(), from);
      if (entry.is_directory())
        std::filesystem::create_directory(to);
      else
        std::filesystem::create_symlink(entry.path(), to);
    }
    const Path title = copy / "backend" / "title.json";
    std::ostringstream text;
    text << std::ifstream(shipped / "backend" / "title.json").rdbuf();
    std::string schedule = text.str();
    constexpr std::string_view Key = "\"eventHoldInfo\": [";
    const std::size_t at = schedule.find(Key);
    if (at == std::string::npos) throw std::runtime_error("the content has no schedule of events");
    schedule.insert(at + Key.size(), fmt::format("{},", row));
    std::filesystem::remove(title);
    std::ofstream(title) << schedule;
    Paths::SetContent(copy);
  }

  /// Each session starts as a launch of the game would, whatever the sessions before it played: the same
  /// date, the same random numbers, and the first frame.
  static Path Prepare() {
    static int sessions = 0;
    Clock::UseVirtual(DateTime(2026, 6, 15, 1, 0, 0, DateKind::Utc));
    Random::Seed(1);
    Engine::RestartTime();
    // Each benchmark program plays on folders of its own, so that two can run at once.
    const Path folder = Paths::programs().parent_path() / "game-data" /
                        fmt::format("{}-{}", program_invocation_short_name, sessions++);
    std::filesystem::remove_all(folder);
    return folder;
  }

  const Path folder = Prepare();
  const SdlOwned<SDL_Surface> window{
      SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888)};
  const SdlOwned<SDL_Renderer> target{SDL_CreateSoftwareRenderer(window.get())};
  Renderer renderer{target.get()};
  Player player;
  std::optional<Game> game;

  double Draw() {
    return Milliseconds([&] {
      renderer.Draw();
      SDL_RenderPresent(target.get());
    });
  }

  /// Our own work in a frame: logic, saves, making triangles and loading what they show. That is all of it
  /// but SDL's filling of pixels.
  void StepAndPrepare() {
    Engine::Step();
    renderer.Prepare();
  }

  double Redraw() {
    return Milliseconds([&] {
      renderer.Redraw();
      SDL_RenderPresent(target.get());
    });
  }
};
