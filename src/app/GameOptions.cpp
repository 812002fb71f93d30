/*
 * Declares the shared command line options and binds each to a field, which CLI11 fills while
 * parsing.
 */
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

namespace {

// The trailing %c catches leftovers: "540x960" fills two fields and passes, "540x960p" fills three
// and is refused. Five digits at most keep each number within an int.
Vec2 ParseSize(const std::string& text) {
  glm::ivec2 size(0);
  char rest = 0;
  const bool isWhole = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  if (!isWhole || std::min(size.x, size.y) < 200 || std::max(size.x, size.y) > 4320) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 200 to 4320, such as 540x960");
  }
  return size;
}

}  // namespace

void GameOptions::AddTo(CLI::App& commandLine) {
  commandLine.set_version_flag("--version", "Vorlapet " VORLAPET_VERSION);
  commandLine.add_option("--data-dir", dataDir, "Where the saves live")->type_name("DIR");
  commandLine.add_option("--server", server, "Play on a shared vorlapet-server instead of alone")
      ->type_name("URL");
  commandLine.add_option("--lang", language, "Switch to this language")
      ->check(CLI::IsMember({"en", "ja", "ko", "zh-cn"}));
  // The function captures this object, so it must stay in place until parsing is over.
  commandLine
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); },
          "The screen's size in pixels")
      ->type_name("WxH");
  commandLine.add_option("--link", link, "A link to open in the game")->type_name("URL");
}
