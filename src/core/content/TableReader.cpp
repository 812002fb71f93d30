/*
 * Pairs the header of a CSV table with the fields of its row type, so that cells can be read in
 * field order whatever order the file has.
 */
#include "core/content/TableReader.h"

std::vector<int> MatchColumns(const CsvRecord& header, std::span<const std::string_view> fields,
                              std::string_view file, ContentReport& report) {
  std::vector<int> columns(fields.size(), -1);
  for (int column = 0; column < std::ssize(header.cells); ++column) {
    const std::string& name = header.cells[column];
    const size_t field = std::ranges::find(fields, name) - fields.begin();
    if (!report.Require(field < fields.size(), {file, header.line}, "unknown column \"{}\"", name)) continue;
    report.Require(columns[field] < 0, {file, header.line}, "repeats the column \"{}\"", name);
    // A repeat is reported but still overwrites: for fields a, b and the header b, a, b the result
    // is 1, 2.
    columns[field] = column;
  }
  return columns;
}
