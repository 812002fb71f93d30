#pragma once

#include <string_view>

#include "engine/base/Json.h"

class SaveManager;

/// The save data as JSON, for scripts and debugging. A path is a file's name, then stored keys, list
/// positions or dictionary keys, joined by dots: "inplay", "inplay.coin", "chara._all.0.love".
/// Enums go by name, dates as ISO 8601, time spans in seconds. A bad path or value throws a std::exception.
namespace SaveJson {

Json Get(SaveManager& saves, std::string_view path);
/// Changes the data in place, so that whoever holds a record sees it; nothing is saved. An object changes
/// only the members that it names; `[]` empties a dictionary.
void Set(SaveManager& saves, std::string_view path, const Json& value);
/// Every loaded file, by name.
Json Dump(SaveManager& saves);

}  // namespace SaveJson
