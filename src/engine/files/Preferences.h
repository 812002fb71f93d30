#pragma once

#include <string>
#include <string_view>

/// A few texts kept on the device, in the data folder. Each change is written at once; a failure to
/// read or write is logged, and the values then last for this run.
class Preferences {
public:
  static bool Has(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
  static void Remove(std::string_view key);
};
