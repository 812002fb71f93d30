#pragma once

#include <set>

#include <vector>

#include "core/content/ContentReport.h"
#include "core/text/LocalizationTable.h"
#include "engine/files/FileSystem.h"

class DefineManager;

/// Reads the files of a content folder, and reports what cannot be read.
class ContentLoader {
public:
  ContentLoader(Path folder, ContentReport& report) : _folder(std::move(folder)), _report(report) {}

  /// Every file of texts/, in the order of their names.
  std::vector<LocalizationTable> LoadTexts();
  /// Fills the registry with the tables and templates, and sets it up.
  void LoadTables(DefineManager& defines);
  /// Reads every file of clips/ only to report it; an animator loads its own when it is made.
  void TryClips();

private:
  std::set<std::string> ListFiles(const std::string& subfolder, std::string_view extension);
  std::optional<std::string> ReadFile(const std::string& file);
  template <class Row>
  void LoadCsv(const std::string& file, Table<Row>& table);
  template <class Row>
  void LoadOnlyRow(const std::string& file, Row& row);
  void LoadJson(const std::string& file, auto read);

  void LoadCharacters(DefineManager& defines);
  void LoadFurnitureTemplates(DefineManager& defines);
  void LoadSettings(DefineManager& defines);

  Path _folder;
  ContentReport& _report;
};
