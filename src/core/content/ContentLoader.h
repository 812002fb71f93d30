#pragma once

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

 private:
  std::optional<std::string> ReadFile(const std::string& file);
  template <class Row>
  void LoadCsv(const std::string& file, Table<Row>& table);
  void LoadJson(const std::string& file, auto read);

  void LoadCharacters(DefineManager& defines);
  void LoadFurnitureTemplates(DefineManager& defines);
  void LoadSettings(DefineManager& defines);

  Path _folder;
  ContentReport& _report;
};
