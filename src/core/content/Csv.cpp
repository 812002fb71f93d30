/*
 * Splits CSV text into records in a single pass over a view that shrinks from the front. ParseCsv
 * alternates FindRecord, which passes blank lines, with ReadRecord, which collects cells until no
 * comma follows. The line counter moves on at line ends and inside quoted cells, so each record
 * knows where it starts.
 */
#include "core/content/Csv.h"

namespace {

class CsvScanner {
public:
  explicit CsvScanner(std::string_view text) : _rest(text) { Skip("\xEF\xBB\xBF"); }

  // Moves past blank lines; false at the end of the text.
  bool FindRecord() {
    while (SkipLineEnd()) {
    }
    return !_rest.empty();
  }

  // False when a quote is left open, or when something follows the closing one.
  bool ReadRecord(CsvRecord& record) {
    // Taken before the cells are read, since a quoted cell may move the counter on.
    record.line = _line;
    // A cell is read after each comma, so "a,b," gives three cells, the last one empty.
    do {
      std::string& cell = record.cells.emplace_back();
      if (!Skip("\"")) {
        ReadPlain(cell);
      } else if (!ReadQuoted(cell)) {
        return false;
      }
    } while (Skip(","));
    return _rest.empty() || SkipLineEnd();
  }

private:
  bool Skip(std::string_view prefix) {
    const bool isThere = _rest.starts_with(prefix);
    if (isThere) _rest.remove_prefix(prefix.size());
    return isThere;
  }

  bool SkipLineEnd() {
    const bool isThere = Skip("\n") || Skip("\r\n");
    if (isThere) ++_line;
    return isThere;
  }

  void ReadPlain(std::string& cell) {
    const char* end = _rest.data();
    const char* const last = end + _rest.size();
    while (end != last && *end != ',' && *end != '\n' && *end != '\r') ++end;
    cell.assign(_rest.data(), end);
    _rest.remove_prefix(cell.size());
  }

  bool ReadQuoted(std::string& cell) {
    // Each round ends at a quote. A second quote right after it stands for a literal one, so
    // "a""b" in quotes becomes a"b; otherwise the cell is closed.
    while (true) {
      const size_t quote = _rest.find('"');
      if (quote == _rest.npos) return false;
      cell += _rest.substr(0, quote);
      _rest.remove_prefix(quote + 1);
      if (!Skip("\"")) break;
      cell += '"';
    }
    // SkipLineEnd never sees the line breaks inside quotes, so they are counted here.
    _line += static_cast<int>(std::ranges::count(cell, '\n'));
    return true;
  }

  std::string_view _rest;
  int _line = 1;
};

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view file, ContentReport& report) {
  std::vector<CsvRecord> records;
  for (CsvScanner scanner(text); scanner.FindRecord();) {
    CsvRecord record;
    if (!records.empty()) record.cells.reserve(records.front().cells.size());
    if (!scanner.ReadRecord(record)) {
      report.Add({file, record.line}, "a quoted cell does not end properly");
      // Past a bad quote the start of the next record is unknown. The records before it are still
      // returned.
      break;
    }
    records.push_back(std::move(record));
  }
  return records;
}
