#pragma once

#include "core/content/ContentReport.h"
#include "core/content/TableFiles.h"

/// Calls `visit(row, place)` for each row of a table.
void ForEachRow(const auto& table, auto&& visit) {
  for (const auto& row : table) visit(row, PlaceOf(table, row));
}

/// Calls `visit(row, place)` for each row of every table, characters and furniture templates included.
void ForEachContentRow(const DefineManager& defines, auto&& visit) {
  ForEachTableFile(defines, [&](std::string_view, const auto& table) { ForEachRow(table, visit); });
  ForEachRow(defines.charaTable,
             [&](const CharaTemplate& row, ContentPlace place) { visit(row.info, place); });
  ForEachRow(defines.furniture.furnitureTemplates, visit);
}

/// Calls `visit(key, value)` for each value of type `Wanted`, however deep in records, lists and optionals.
template <class Wanted, class T>
void ForEachValue(const T& value, auto&& visit, std::string_view key = {}) {
  if constexpr (std::same_as<T, Wanted>) {
    visit(key, value);
  } else if constexpr (Record<T>) {
    ForEachField(value,
                 [&](std::string_view name, const auto& field) { ForEachValue<Wanted>(field, visit, name); });
  } else if constexpr (requires { value.has_value(); }) {
    if (value) ForEachValue<Wanted>(*value, visit, key);
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
    for (const auto& element : value) ForEachValue<Wanted>(element, visit, key);
  }
}

/// Reports each of the keys that the table has no row for.
template <class Keyed>
void RequireRows(const Keyed& table, std::initializer_list<typename Keyed::Key> keys, ContentReport& report) {
  for (const auto& key : keys)
    report.Require(table.ContainsKey(key), PlaceOf(table), "needs a row for {}", key);
}

/// Reports each value of the table's key, an enum, that has no row. None needs no row.
template <class Keyed>
void RequireRowForEachName(const Keyed& table, ContentReport& report) {
  for (const auto& entry : EnumEntries<typename Keyed::Key>) {
    if (entry.name != "None") RequireRows(table, {entry.value}, report);
  }
}

/// The reward that a row grants or describes, if it is such a row.
template <class Row>
concept RewardRow = requires(const Row& row) { row.rewardType, row.rewardId; };
