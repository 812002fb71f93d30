#pragma once

#include <string>

/// What the desktop offers besides the window.
class Device {
public:
  /// Without a window, the clipboard is this process's own.
  static std::string clipboard();
  static void SetClipboard(const std::string& text);

  /// The player's locale, such as "ja_JP" or "zh_TW"; "en" when none is set.
  static std::string locale();
};
