#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

/// Where a table's rows were written, for messages about them.
struct TableSource {
  std::string file;
  std::vector<int> lines;
};

/// Rows in the order they were written; a search gives the first match, or null. The game never changes a
/// loaded table, so a pointer to a row is good for the whole run.
template <class RowType>
struct Table {
  using Row = RowType;

  std::vector<Row> rows;
  TableSource source{};

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  int Count() const { return static_cast<int>(rows.size()); }
  const Row& operator[](int index) const { return rows.at(index); }

  /// Rows compare by identity, so each is in its table once; -1 for any other row.
  int IndexOf(const Row& row) const {
    const bool isOurs = !std::less()(&row, rows.data()) && std::less()(&row, rows.data() + rows.size());
    return isOurs ? static_cast<int>(&row - rows.data()) : -1;
  }
  int LastIndexOf(const Row& row) const { return IndexOf(row); }
  bool Contains(const Row& row) const { return IndexOf(row) >= 0; }

  void ForEach(auto action) const { std::ranges::for_each(rows, action); }
  bool Exists(auto predicate) const { return FindIf(predicate) != nullptr; }

  const Row* FindIf(auto predicate) const {
    const auto found = std::ranges::find_if(rows, predicate);
    return found != rows.end() ? &*found : nullptr;
  }

  std::vector<const Row*> Where(auto predicate) const {
    std::vector<const Row*> matches;
    for (const Row& row : rows) {
      if (std::invoke(predicate, row)) matches.push_back(&row);
    }
    return matches;
  }

  /// The rows whose field has that value: `WhereEqual(&Vorla::phase, Phase::Kessan)`.
  std::vector<const Row*> WhereEqual(auto field, const auto& value) const {
    return Where([&](const Row& row) { return row.*field == value; });
  }
};

/// A table whose rows are found by one field.
template <class Row, auto KeyField>
struct KeyedTable : Table<Row> {
  using Key = std::remove_cvref_t<std::invoke_result_t<decltype(KeyField), Row>>;

  static const Key& KeyOf(const Row& row) { return row.*KeyField; }

  const Row* Find(const Key& key) const {
    return this->FindIf([&](const Row& row) { return KeyOf(row) == key; });
  }
  const Row* Get(const Key& key) const { return Find(key); }
  bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }
};
