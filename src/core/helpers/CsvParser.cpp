/*
 * Cuts text into lines, lines into raw fields at their commas, and cleans each field. Lines are
 * cut before quotes are looked at, so a quoted field cannot span two lines; a break inside a field
 * is written as a backslash and an n.
 */
#include "core/helpers/CsvParser.h"

#include <algorithm>

#include "core/util/StringExtensions.h"
#include "engine/base/Utf.h"

namespace {

std::string Trim(std::string_view text) {
  // Tested by whole code points, so that a blank of several bytes is not split.
  const auto isBlank = [](char32_t letter) { return RemoveWhitespace(Utf::Encode(letter)).empty(); };
  const std::u32string letters = Utf::Decode(text);
  std::u32string_view kept = letters;
  while (!kept.empty() && isBlank(kept.front())) kept.remove_prefix(1);
  while (!kept.empty() && isBlank(kept.back())) kept.remove_suffix(1);
  return Utf::Encode(kept);
}

std::string Clean(std::string_view raw) {
  // The order matters: if lone backslashes went first, the line break escape would be left as a
  // plain n.
  static constexpr std::pair<std::string_view, std::string_view> Escapes[] = {
      {"\"\"", "\""}, {"\\n", "\n"}, {"\\", ""}};
  // Trimmed first, so that the quotes are outermost. UnquoteString returns a view into Trim's
  // temporary, so the copy must be made in this statement.
  std::string field(CsvParser::UnquoteString(Trim(raw)));
  for (const auto& [from, to] : Escapes) {
    for (size_t at = field.find(from); at != field.npos; at = field.find(from, at + to.size())) {
      field.replace(at, from.size(), to);
    }
  }
  return field;
}

/// A comma splits when the quotes after it pair up.
std::vector<std::string> ReadRow(std::string_view line) {
  std::vector<std::string> fields;
  auto quotesAhead = std::ranges::count(line, '"');
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAhead;
    // In a,"b,c" the first comma has two quotes ahead and splits; the second has one and stays in
    // the field.
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    fields.push_back(Clean(line.substr(start, i - start)));
    start = i + 1;
  }
  fields.push_back(Clean(line.substr(start)));
  return fields;
}

}  // namespace

std::vector<std::vector<std::string>> CsvParser::ReadAsList(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    rows.push_back(ReadRow(line));
    text.remove_prefix(line.size());
    // A pair counts as one break. A break at the very end adds no row, while an empty line gives a
    // row with one empty field.
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
  }
  return rows;
}

std::string_view CsvParser::UnquoteString(std::string_view text) {
  // The size check keeps a lone quote, which is both front and back, from counting as a pair.
  const bool isQuoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
  return isQuoted ? text.substr(1, text.size() - 2) : text;
}
