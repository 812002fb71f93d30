#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/tables/Table.h"

/// Content that the game cannot run on. The message lists every problem, one a line.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A spot in the content; line 0 stands for the whole file.
struct ContentPlace {
  std::string_view file;
  int line = 0;
};

template <class Row>
ContentPlace PlaceOf(const Table<Row>& table) {
  return {table.source.file};
}

template <class Row>
ContentPlace PlaceOf(const Table<Row>& table, const Row& row) {
  const size_t index = table.IndexOf(row);
  return {table.source.file, index < table.source.lines.size() ? table.source.lines[index] : 0};
}

/// Collects what is wrong with the content, each problem as "file:line: reason".
class ContentReport {
public:
  template <class... Args>
  void Add(ContentPlace place, fmt::format_string<Args...> reason, Args&&... args) {
    const std::string line = place.line > 0 ? fmt::format(":{}", place.line) : "";
    _problems.push_back(
        fmt::format("{}{}: {}", place.file, line, fmt::format(reason, std::forward<Args>(args)...)));
  }

  /// Adds the problem unless the rule holds, and tells whether it does.
  template <class... Args>
  bool Require(bool holds, ContentPlace place, fmt::format_string<Args...> reason, Args&&... args) {
    if (!holds) Add(place, reason, std::forward<Args>(args)...);
    return holds;
  }

  void Append(const ContentReport& other) {
    _problems.insert(_problems.end(), other._problems.begin(), other._problems.end());
  }

  const std::vector<std::string>& problems() const { return _problems; }
  bool isClean() const { return _problems.empty(); }

  void ThrowIfBroken() const {
    if (!isClean())
      throw ContentError(fmt::format("the game's content is broken:\n{}", fmt::join(_problems, "\n")));
  }

private:
  std::vector<std::string> _problems;
};
