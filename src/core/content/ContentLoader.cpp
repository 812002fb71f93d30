/*
 * Turns a content folder into filled tables. CSV files go through ReadFile and ReadTable, JSON
 * files through LoadJson, and what goes wrong on the way is put into the shared report instead of
 * being thrown, so that one run can list many problems. LoadTables has an order to keep: the
 * tables are filled first and Setup runs over them last. Each table also carries its source file
 * and lines, from which PlaceOf later tells where a row came from.
 */
#include "core/content/ContentLoader.h"

#include <fstream>
#include <sstream>

#include "core/content/TableFiles.h"
#include "core/content/TableReader.h"
#include "engine/animation/Clip.h"
#include "engine/base/Json.h"

namespace {

// Content is not the player's data, so it stays clear of the file seam that tests make fail.
std::optional<std::string> ReadWhole(const Path& path) {
  // Binary mode keeps the bytes as they are on every platform; the CSV scanner accepts both kinds
  // of line end itself.
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void UnescapeLineBreaks(std::string& text) {
  // Two characters, a backslash and an n, become one line break. The search resumes just after it,
  // so each replacement is passed once.
  for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
}

// The JSON reader keeps no positions, so an entry is found again by its quoted name.
int LineOfName(std::string_view json, std::string_view name, size_t& from) {
  const size_t at = json.find(fmt::format("\"{}\"", name), from);
  if (at == json.npos) return 0;
  from = at;
  return 1 + static_cast<int>(std::count(json.begin(), json.begin() + at, '\n'));
}

}  // namespace

std::optional<std::string> ContentLoader::ReadFile(const std::string& file) {
  auto text = ReadWhole(_folder / file);
  _report.Require(text.has_value(), {file}, "cannot be read");
  return text;
}

template <class Row>
void ContentLoader::LoadCsv(const std::string& file, Table<Row>& table) {
  // A missing file is already reported by ReadFile, and the table then stays as it was.
  if (const auto text = ReadFile(file)) ReadTable(*text, file, table, _report);
}

template <class Row>
void ContentLoader::LoadOnlyRow(const std::string& file, Row& row) {
  Table<Row> table;
  LoadCsv(file, table);
  // `row` keeps its defaults unless there is exactly one row. A file that cannot be read leaves
  // the table empty, so it is reported here as well.
  if (_report.Require(table.Count() == 1, {file}, "needs exactly one row")) row = table[0];
}

// Calls `read(json, readEntry)`, where `readEntry(name, entry, record)` fills a record and gives its line.
void ContentLoader::LoadJson(const std::string& file, auto read) {
  const auto text = ReadFile(file);
  if (!text) return;
  size_t searchFrom = 0;
  const auto readEntry = [&](std::string_view name, const Json& entry, auto& record) {
    const int line = LineOfName(*text, name, searchFrom);
    // Caught for each entry, so one malformed entry is reported with its line and the next ones
    // are still read.
    try {
      entry.get_to(record);
    } catch (const std::exception& error) {
      _report.Add({file, line}, "{}: {}", name, error.what());
    }
    return line;
  };
  // Catches what concerns the file as a whole: text that is no JSON, or a missing part that `read`
  // asks for with at(). The rest of the file is then given up.
  try {
    read(Json::parse(*text), readEntry);
  } catch (const Json::exception& error) {
    _report.Add({file}, "{}", error.what());
  }
}

std::set<std::string> ContentLoader::ListFiles(const std::string& subfolder, std::string_view extension) {
  // A directory is listed in no fixed order; the set sorts the names, so tables and reports come
  // out in the same order on each run.
  std::set<std::string> files;
  std::error_code unreadable;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the check below reports it.
  for (const auto& entry : std::filesystem::directory_iterator(_folder / subfolder, unreadable)) {
    if (entry.path().extension() == extension) files.insert(subfolder / entry.path().filename());
  }
  _report.Require(!files.empty(), {(_folder / subfolder).native()}, "holds no {} file", extension);
  return files;
}

void ContentLoader::TryClips() {
  for (const std::string& file : ListFiles("clips", ".json")) {
    try {
      // The parsed set is dropped; only an exception from the parser matters here.
      if (const auto text = ReadFile(file)) AnimationSet::Parse(*text);
    } catch (const std::exception& error) {
      _report.Add({file}, "{}", error.what());
    }
  }
}

std::vector<LocalizationTable> ContentLoader::LoadTexts() {
  std::vector<LocalizationTable> tables;
  for (const std::string& file : ListFiles("texts", ".csv")) {
    LoadCsv(file, tables.emplace_back());
    for (LocalizationData& row : tables.back().rows) {
      // `column.text` is a pointer to a member, so this goes through the text of each language in
      // the row.
      for (const LanguageColumn& column : LanguageColumns) UnescapeLineBreaks(row.*column.text);
    }
  }
  return tables;
}

void ContentLoader::LoadTables(DefineManager& defines) {
  ForEachTableFile(defines, [&](std::string_view name, auto& table) {
    LoadCsv(fmt::format("tables/{}.csv", name), table);
  });
  LoadCharacters(defines);
  LoadFurnitureTemplates(defines);
  LoadSettings(defines);
  defines.Setup();
}

void ContentLoader::LoadCharacters(DefineManager& defines) {
  Table<CharaInfo> infos;
  LoadCsv("tables/characters.csv", infos);
  CharaTable& characters = defines.charaTable;
  // The rows below are added in the order of the CSV, so its line numbers fit the new table too
  // and PlaceOf points into characters.csv.
  characters.source = infos.source;
  for (CharaInfo& info : infos.rows) characters.rows.push_back({.info = std::move(info)});

  const std::string file = "templates/characters.json";
  LoadJson(file, [&](const Json& json, auto readEntry) {
    for (const auto& entry : json.items()) {
      const CharaTemplate* row = characters.Get(entry.key());
      // Takes an entry whose key no character has. It is read all the same, which gives its line
      // for the report and shows any mistakes inside it.
      CharaTemplate stray;
      const int line =
          readEntry(entry.key(), entry.value(), row ? characters.rows[characters.IndexOf(*row)] : stray);
      _report.Require(row, {file, line}, "no character has the key {}", entry.key());
    }
    // The other direction: a character from the CSV without an entry in the JSON is reported at
    // its CSV line.
    for (const CharaTemplate& row : characters) {
      _report.Require(json.contains(row.info.key), PlaceOf(characters, row), "{} has no entry in {}",
                      row.info.key, file);
    }
  });
}

void ContentLoader::LoadFurnitureTemplates(DefineManager& defines) {
  auto& templates = defines.furniture.furnitureTemplates;
  templates.source.file = "templates/furniture.json";
  LoadJson(templates.source.file, [&](const Json& json, auto readEntry) {
    for (const Json& entry : json.at("templates")) {
      // One line is stored for each row, even for an entry that failed to read, so that lines[i]
      // stays the place of rows[i].
      templates.source.lines.push_back(
          readEntry(entry.value("name", ""), entry, templates.rows.emplace_back()));
    }
  });
}

void ContentLoader::LoadSettings(DefineManager& defines) {
  LoadOnlyRow("tables/config.csv", defines.config);
  LoadOnlyRow("tables/default_language.csv", defines.localization.defaultLanguage);
  for (const char* language : {"en", "ja", "ko", "zh_cn"}) {
    // Read without ReadFile, so a language that has no questionnaire is not reported and simply
    // adds nothing.
    const auto list = ReadWhole(_folder / fmt::format("questionnaire/{}.txt", language));
    if (list) defines.cache.questionnaireUserData.push_back(*list);
  }
}
