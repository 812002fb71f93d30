#pragma once

#include <charconv>
#include <cmath>

#include "core/content/Csv.h"
#include "engine/base/Enum.h"
#include "engine/draw/Sprite.h"

/// Each `Read` turns the text of one cell into a field, and gives what is wrong with it, or null.
namespace table_cell {

using Complaint = const char*;

inline Complaint Read(std::string_view text, std::string& field) {
  field = text;
  return nullptr;
}

inline Complaint Read(std::string_view text, Sprite& field) {
  field = text;
  return nullptr;
}

inline Complaint Read(std::string_view text, bool& field) {
  field = text == "true";
  return field || text == "false" ? nullptr : "is neither true nor false";
}

template <class Number>
  requires std::same_as<Number, int> || std::same_as<Number, float>
Complaint Read(std::string_view text, Number& field) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(field)) return nullptr;
  return std::integral<Number> ? "is not a whole number" : "is not a number";
}

template <NamedEnum E>
Complaint Read(std::string_view text, E& field) {
  const auto value = ParseEnum<E>(text);
  field = value.value_or(field);
  return value ? nullptr : "is an unknown name";
}

template <class T>
Complaint Read(std::string_view text, std::vector<T>& field) {
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(';', start), text.size());
    if (const Complaint complaint = Read(text.substr(start, end - start), field.emplace_back()))
      return complaint;
    start = end + 1;
  }
  return nullptr;
}

}  // namespace table_cell

/// For each field, the column of the header that holds it, or -1. Reports unknown and repeated columns.
std::vector<int> MatchColumns(const CsvRecord& header, std::span<const std::string_view> fields,
                              std::string_view file, ContentReport& report);

template <Record Row>
Row ReadRow(const CsvRecord& record, std::span<const int> columns, std::string_view file,
            ContentReport& report) {
  Row row{};
  size_t next = 0;
  ForEachField(row, [&](std::string_view key, auto& field) {
    const int column = columns[next++];
    if (column < 0 || record.cells[column].empty()) return;
    if (const auto complaint = table_cell::Read(record.cells[column], field)) {
      report.Add({file, record.line}, "{} \"{}\" {}", key, record.cells[column], complaint);
    }
  });
  return row;
}

/// Fills a table from CSV whose header names fields of its row, in any order. A field whose cell is empty,
/// or that has no column, keeps its default.
template <Record Row>
void ReadTable(std::string_view csv, const std::string& file, Table<Row>& table, ContentReport& report) {
  table = {.rows = {}, .source = {file, {}}};
  const std::vector<CsvRecord> records = ParseCsv(csv, file, report);
  if (!report.Require(!records.empty(), {file}, "has no header line")) return;
  const std::vector<int> columns = MatchColumns(records.front(), Row::FieldKeys, file, report);
  const size_t width = records.front().cells.size();
  table.rows.reserve(records.size() - 1);
  for (const CsvRecord& record : std::span(records).subspan(1)) {
    const size_t cells = record.cells.size();
    if (!report.Require(cells == width, {file, record.line}, "has {} cells, not {}", cells, width)) continue;
    table.rows.push_back(ReadRow<Row>(record, columns, file, report));
    table.source.lines.push_back(record.line);
  }
}
