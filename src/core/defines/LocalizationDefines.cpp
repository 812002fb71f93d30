/*
 * Selects a language's settings by its code and passes questions about drawable characters to the
 * engine's fonts.
 */
#include "core/defines/LocalizationDefines.h"

#include "core/text/LocalizationManager.h"
#include "core/text/Localize.h"
#include "engine/text/Fonts.h"

std::string LocalizedTextSettings::Localize() const {
  // The code completes the text key: "ja" looks up "lang_ja".
  return LocalizeOr("lang_" + langCode, "undefined");
}

const LocalizedTextSettings& LocalizationDefines::GetLocalization(const std::string& langCode) const {
  const LocalizedTextSettings* own = languages.Find(langCode);
  // Both choices are members of this object, so the returned reference must not outlive it.
  return own ? *own : defaultLanguage;
}

const LocalizedTextSettings& LocalizationDefines::curent() const {
  return GetLocalization(LocalizationManager::Instance().usingLangCode());
}

bool LocalizationDefines::ContainsFontChars(char32_t character) const {
  return Fonts::CanDraw(character);
}

bool LocalizationDefines::ContainsFontChars(std::string_view name) const {
  return Fonts::CanDraw(name);
}
