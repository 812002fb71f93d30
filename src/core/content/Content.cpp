#include "core/content/Content.h"

#include "core/content/ContentLoader.h"
#include "core/content/checks/Checks.h"
#include "engine/files/Paths.h"

Content::Content(const Path& folder, ContentReport& report) : texts(ContentLoader(folder, report).LoadTexts()) {
  ContentLoader loader(folder, report);
  loader.LoadTables(defines);
  loader.TryClips();
  isReadable = report.isClean();
  if (!isReadable) return;
  CheckKeys(defines, report);
  CheckReferences(defines, report);
  CheckPetRules(defines, report);
  CheckRoomRules(defines, report);
  CheckEconomyRules(defines, report);
  CheckDiets(defines, report);
  CheckTranslations(texts, report);
  CheckRowTexts(defines, texts, report);
  CheckTextKeys(texts, report);
  // A font that this computer lacks is no fault of the content, and English can be played without it.
  if (AreFontsInstalled()) CheckFonts(texts, report);

  const Assets assets(folder);
  CheckAssets(defines, assets, report);
  CheckTextPictures(texts, assets, report);
}

Content& Content::Shipped() {
  static const std::unique_ptr<Content> shipped = [] {
    ContentReport report;
    auto content = std::make_unique<Content>(Paths::content(), report);
    report.ThrowIfBroken();
    // It is the fallback, and must not outrank a stand-in that was made before it.
    content->texts.StepAside();
    content->defines.StepAside();
    return content;
  }();
  return *shipped;
}
