/*
 * Resolves two values from the configuration row: where the screenshot lies under the data folder,
 * and which support form fits the language in use.
 */
#include "core/defines/ConfigDefines.h"

#include "core/text/LocalizationManager.h"
#include "engine/files/Paths.h"

Path ConfigDefines::screenshotPath() const {
  return Paths::data() / screenshotName;
}

const std::string& ConfigDefines::formUrl() const {
  const std::string& language = LocalizationManager::Instance().usingLangCode();
  if (language == "ja") return formUrlJa;
  return language == "ko" ? formUrlKo : formUrlEn;
}
