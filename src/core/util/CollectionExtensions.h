#pragma once

#include <fmt/format.h>

#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/base/Random.h"

// What the standard library lacks. Its maps already enter a default value on `[]`.

/// For log lines: [1, 2] or ["a", "b"].
template <class Items>
std::string ArrayToString(const Items& items) {
  constexpr std::string_view Quote =
      std::is_convertible_v<std::ranges::range_value_t<Items>, std::string_view> ? "\"" : "";
  std::string text;
  for (const auto& item : items) text += fmt::format("{0}{1}{2}{1}", text.empty() ? "" : ", ", Quote, item);
  return "[" + text + "]";
}

/// For log lines: {'a': 1, 'b': 2}.
std::string DictionaryToString(const auto& dictionary) {
  std::string text;
  for (const auto& [key, value] : dictionary)
    text += fmt::format("{}'{}': {}", text.empty() ? "" : ", ", key, value);
  return "{" + text + "}";
}

/// Never adds an entry.
template <class Map>
Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key,
                              typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

const auto& Choice(const auto& set) {
  if (set.empty()) throw std::out_of_range("Index is out of bound.");
  return Random::Pick(set);
}

const auto& First(const auto& set) {
  if (set.empty()) throw std::out_of_range("set must have at least one element.");
  return *set.begin();
}
