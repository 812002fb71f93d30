/*
 * Looks up a clip's file by name and measures its length, remembering each answer so that a file
 * is opened for this only once.
 */
#include "engine/sound/Sound.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/sound/SoundFile.h"

bool Sound::Exists(std::string_view name) {
  return std::filesystem::exists(SoundFile::PathOf(name));
}

float Sound::length() const {
  // The empty name starts with a length of 0, so it never reaches the file or the log.
  static std::map<std::string, float> lengths{{"", 0}};
  const auto [entry, isNew] = lengths.try_emplace(_name);
  if (!isNew) return entry->second;

  const SoundFile file(*this);
  if (file.isValid()) {
    entry->second = file.length();
  } else {
    Log::Fault("missing or corrupt sound: {}", SoundFile::PathOf(_name).string());
  }
  return entry->second;
}
