#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Script.h"
#include "app/Game.h"
#include "devtools/DevTools.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Screen.h"

namespace {

struct Options : GameOptions {
  std::string script;
  std::string content;
  std::string clock = "2026-06-15T10:00:00+09:00";
  uint64_t seed = 1;
  /// Plays the developer build: the debug scene beside the room, or a developer scene.
  bool dev = false;
  devtools::DevOptions devOptions;
};

GameExtras Extras(const Options& options) {
  if (!options.dev) return {};
  return {devtools::RegisterScenes, [&options] { devtools::Start(options.devOptions); }};
}

void SetClock(const std::string& text) {
  const std::optional<DateTime> utc = DateTime::Parse(text);
  const std::optional<DateTime> local = DateTime::Parse(text.substr(0, text.find_last_of("Z+-")));
  if (!utc || !local || utc->kind() != DateKind::Utc)
    throw ScriptError("--clock needs an ISO 8601 time with a zone");
  Clock::UseVirtual(*utc, *local - *utc);
}

void Play(const Options& options) {
  SetClock(options.clock);
  Random::Seed(options.seed);
  if (options.size) Screen::Resize(*options.size);
  if (!options.content.empty()) Paths::SetContent(options.content);

  Player player;
  {
    Game game(options, nullptr, Extras(options));
    game.Start();
    std::ifstream file(options.script);
    RunScript(player, options.script == "-" ? std::cin : file);
  }
  // A fault in the last command, or in the shutdown, fails the run as one in any other frame does.
  player.ThrowFault();
}

/// A script never plays on the real player's pet unless it is told to.
std::string MakeTemporaryFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "vorlapet-XXXXXX";
  if (!mkdtemp(folder.data())) throw FileError("cannot create " + folder);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine("Plays Vorlapet from a script, with a virtual clock and no window.");
  options.AddTo(commandLine);
  commandLine.add_option("script", options.script, "A file, or - for standard input")
      ->required()
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
  commandLine.add_option("--content", options.content, "Other tables, texts and sounds")
      ->check(CLI::ExistingDirectory);
  commandLine.add_option("--seed", options.seed, "For the random numbers")->capture_default_str();
  commandLine.add_option("--clock", options.clock, "The time at the start")->capture_default_str();
  CLI::Option* dev = commandLine.add_flag("--dev", options.dev, "Play the developer build");
  options.devOptions.AddTo(commandLine);
  // The developer scenes are in the developer build alone: without --dev the option would be lost.
  commandLine.get_option("--scene")->needs(dev);
  CLI11_PARSE(commandLine, argc, argv);

  try {
    const bool isTemporary = options.dataDir.empty();
    if (isTemporary) options.dataDir = MakeTemporaryFolder();
    const ScopeExit cleanUp([&] {
      if (isTemporary) std::filesystem::remove_all(options.dataDir);
    });
    Play(options);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
  }
}
