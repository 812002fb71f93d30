#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/content/ContentReport.h"

/// One record of a CSV file, and the line on which it starts.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> cells;
};

/// Reads RFC 4180, with either kind of line end. Blank lines and a byte order mark are skipped.
/// Bad quoting is reported and ends the reading.
std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view file, ContentReport& report);
