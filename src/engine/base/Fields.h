#pragma once

#include <type_traits>

#include "engine/base/NameList.h"

/// Names a record's stored fields, once and in order; the save codec, JSON and the table loader walk
/// this list. A field's key is its name, less the trailing underscore of a keyword (`friend_`).
/// Goes in the record's public part, below the fields. A derived record lists inherited fields too.
#define VORLAPET_FIELDS(...)                                                                   \
  static constexpr auto FieldKeys = FieldKeysOf<name_list::Count(#__VA_ARGS__)>(#__VA_ARGS__); \
  void PassFieldsTo(auto&& function) {                                                         \
    function(__VA_ARGS__);                                                                     \
  }                                                                                            \
  void PassFieldsTo(auto&& function) const {                                                   \
    function(__VA_ARGS__);                                                                     \
  }

template <size_t N>
constexpr std::array<std::string_view, N> FieldKeysOf(std::string_view list) {
  auto keys = name_list::Split<N>(list);
  for (auto& key : keys) {
    if (key.ends_with('_')) key.remove_suffix(1);
  }
  return keys;
}

/// A type with a VORLAPET_FIELDS list.
template <class T>
concept Record = requires { std::remove_cvref_t<T>::FieldKeys; };

/// Calls `visit(key, field)` for each stored field, in order.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  record.PassFieldsTo([&](auto&... fields) {
    [[maybe_unused]] size_t index = 0;
    (visit(T::FieldKeys[index++], fields), ...);
  });
}

/// Calls `visit(field)` for the field stored under `key`; false when there is none.
template <Record T, class Visitor>
bool VisitField(T& record, std::string_view key, Visitor&& visit) {
  bool found = false;
  ForEachField(record, [&](std::string_view name, auto& field) {
    if (name != key) return;
    visit(field);
    found = true;
  });
  return found;
}
