#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/base/Signal.h"

/// `Fault` is a defect of the game itself: an escaped exception, or a missing text, picture or sound.
enum class LogLevel { Info, Warning, Error, Fault };

/// The developer log: written to standard error, and to whoever listens. Main thread only.
class Log {
public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }

  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }

  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  /// An error that also fails a scripted run.
  template <class... Args>
  static void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view line);
  static Signal<LogLevel, std::string_view>& onLine();
  /// Lines below this level reach listeners only. `Warning` at first; `Info` with VORLAPET_LOG set.
  static void SetConsoleLevel(LogLevel level);
};
