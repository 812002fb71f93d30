#include "core/content/Content.h"

#include <future>

#include "core/content/ContentLoader.h"
#include "core/content/checks/Checks.h"
#include "engine/base/ThreadLocale.h"
#include "engine/files/Paths.h"

namespace {

ContentReport Proofread(const LocalizationManager& texts) {
  UseCLocaleOnThisThread();  // The content may be read while the window opens.
  ContentReport report;
  CheckTranslations(texts, report);
  // A font that this computer lacks is no fault of the content, and English can be played without it.
  if (AreFontsInstalled()) CheckFonts(texts, report);
  return report;
}

void CheckTables(const DefineManager& defines, ContentReport& report) {
  for (const auto check : {CheckKeys, CheckReferences, CheckPetRules, CheckRoomRules, CheckEconomyRules,
                           CheckStoreRules, CheckEventRules, CheckDiets})
    check(defines, report);
}

}  // namespace

Content::Content(const Path& folder, ContentReport& report)
    : texts(ContentLoader(folder, report).LoadTexts()) {
  // It takes about as long as loading the tables, which touches neither the texts nor the fonts.
  auto proofreading = std::async(std::launch::async, Proofread, std::cref(texts));
  ContentLoader loader(folder, report);
  loader.LoadTables(defines);
  loader.TryClips();
  isReadable = report.isClean();
  if (!isReadable) return;

  const Assets assets(folder);
  CheckTables(defines, report);
  CheckAssets(defines, assets, report);
  CheckRowTexts(defines, texts, report);
  CheckCastVoices(defines, texts, report);
  CheckDiaryVoices(defines, texts, report);
  CheckActivityRules(defines, texts, report);
  CheckFortuneLooks(defines.fortune, texts, report);
  CheckTextKeys(texts, report);
  CheckTextPictures(texts, assets, report);
  report.Append(proofreading.get());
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
