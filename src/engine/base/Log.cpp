/*
 * Prints each line through one lazily made console logger, then emits it to the signal's
 * listeners. The console's level filters its own output only, so listeners also get the lines it
 * drops.
 */
#include "engine/base/Log.h"

#include <cstdlib>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  using namespace spdlog::level;
  // Error and Fault look the same on the console; only listeners can tell them apart.
  return level == LogLevel::Info ? info : level == LogLevel::Warning ? warn : err;
}

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("vorlapet", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%^%l%$: %v");
    // Presence alone counts: VORLAPET_LOG=0 also gives Info.
    logger.set_level(ConsoleLevel(std::getenv("VORLAPET_LOG") ? LogLevel::Info : LogLevel::Warning));
    return logger;
  }();
  return console;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  Console().log(ConsoleLevel(level), line);
  onLine().Emit(level, line);
}

Signal<LogLevel, std::string_view>& Log::onLine() {
  static Signal<LogLevel, std::string_view> signal;
  return signal;
}

void Log::SetConsoleLevel(LogLevel level) {
  Console().set_level(ConsoleLevel(level));
}
