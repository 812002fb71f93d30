#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A lenient reader of hand-written CSV: a row is a line, and malformed quoting only moves the splits.
class CsvParser {
public:
  /// Fields are trimmed and unquoted; `\n` becomes a line break and other backslashes are dropped.
  static std::vector<std::vector<std::string>> ReadAsList(std::string_view text);
  static std::string_view UnquoteString(std::string_view text);
};
