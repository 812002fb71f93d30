#pragma once

#include <string>
#include <string_view>

/// A clip of content/sound by name, such as "effect/coin". Empty means none.
class Sound {
public:
  Sound() = default;
  Sound(std::string_view name) : _name(name) {}
  Sound(const char* name) : _name(name) {}
  Sound(const std::string& name) : _name(name) {}

  static bool Exists(std::string_view name);

  const std::string& name() const { return _name; }
  /// In seconds. 0 for a missing or corrupt file, which is reported once.
  float length() const;

  explicit operator bool() const { return !_name.empty(); }
  bool operator==(const Sound&) const = default;

private:
  std::string _name;
};
