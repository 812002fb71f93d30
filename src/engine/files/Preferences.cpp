/*
 * Keeps the preferences as a map in memory, loaded on first use and written out whole as JSON
 * after a change. Reads and changes reach the map through `Opened`, which loads again when the
 * data folder has moved. File errors are caught and logged here, so callers do not see them as
 * exceptions.
 */
#include "engine/files/Preferences.h"

#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/files/Paths.h"

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

Path File() {
  return Paths::data() / "preferences.json";
}

struct OpenedFile {
  Path folder;
  Values values;
  /// The file on disk could not be read; its bytes go aside before the first write, so nothing in it is lost.
  bool isUnreadable = false;
};

OpenedFile& Opened() {
  static OpenedFile stored;
  if (stored.folder == Paths::data()) return stored;
  // The folder is noted before reading, so a file that fails is tried once and not again at each
  // access.
  stored = {.folder = Paths::data()};
  try {
    const auto text = FileSystem::Current().Read(File());
    // A missing file leaves the map empty and is no error. A value that is not text makes the
    // conversion throw, and then nothing is loaded.
    if (text) stored.values = nlohmann::json::parse(*text).get<Values>();
  } catch (const std::exception&) {
    // The parser's own message would quote the file, which holds the login id.
    Log::Error("{} cannot be read", File().string());
    stored.isUnreadable = true;
  }
  return stored;
}

Values& Stored() {
  return Opened().values;
}

void Store() {
  try {
    if (Opened().isUnreadable) {
      FileSystem::Current().SetAside(File());
      // Cleared only once the file has been moved. If `SetAside` throws, the write below is
      // skipped and the next change tries both again.
      Opened().isUnreadable = false;
    }
    FileSystem::Current().Replace(File(), nlohmann::json(Stored()).dump(2));
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace

bool Preferences::Has(std::string_view key) {
  return Stored().contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto found = Stored().find(key);
  return found != Stored().end() ? found->second : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const std::string text = GetString(key);
  // `from_chars` leaves `fallback` as it is when the text does not start with a number or the
  // number does not fit an int. "12ab" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Stored()[std::string(key)] = value;
  Store();
}

void Preferences::Remove(std::string_view key) {
  if (Stored().erase(std::string(key))) Store();
}
