#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/Enum.h"

/// The ten save files.
VORLAPET_ENUM(SaveFile, User, InPlay, Play, Chara, Item, Layout, Flag, Cached, Analytics, State);

inline constexpr std::array AllSaveFiles = {
    SaveFile::User,   SaveFile::InPlay, SaveFile::Play,   SaveFile::Chara,     SaveFile::Item,
    SaveFile::Layout, SaveFile::Flag,   SaveFile::Cached, SaveFile::Analytics, SaveFile::State};

/// Those of which the back end keeps a copy; the others never leave the device.
inline constexpr std::array BackedUpSaveFiles = {SaveFile::User,  SaveFile::InPlay, SaveFile::Play,
                                                 SaveFile::Chara, SaveFile::Item,   SaveFile::Layout,
                                                 SaveFile::Flag};

/// The file's name without ".dat", which is also its key at the back end.
constexpr std::string_view GetName(SaveFile file) {
  constexpr std::array names = {"user",   "inplay", "play",   "chara",     "item",
                                "layout", "flag",   "cached", "analytics", "state"};
  return names.at(ToInt(file));
}

constexpr std::optional<SaveFile> FindSaveFile(std::string_view name) {
  for (const SaveFile file : AllSaveFiles) {
    if (GetName(file) == name) return file;
  }
  return std::nullopt;
}
