#include "core/content/Content.h"

#include "core/content/ContentLoader.h"
#include "core/defines/DefineManager.h"
#include "core/text/LocalizationManager.h"

std::unique_ptr<LocalizationManager> Content::OpenTexts(const Path& folder) {
  ContentReport report;
  auto texts = std::make_unique<LocalizationManager>(ContentLoader(folder, report).LoadTexts());
  report.ThrowIfBroken();
  return texts;
}

std::unique_ptr<DefineManager> Content::OpenTables(const Path& folder) {
  ContentReport report;
  auto defines = std::make_unique<DefineManager>();
  ContentLoader(folder, report).LoadTables(*defines);
  report.ThrowIfBroken();
  return defines;
}
