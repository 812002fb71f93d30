/*
 * Reads and writes single values in Preferences, and derives a language from the environment when
 * none is stored. The getters store nothing, so a derived language follows the system until
 * SetLandCode is called.
 */
#include "core/save/QorvPrefs.h"

#include <strings.h>

#include <cstdlib>
#include <utility>

#include "engine/files/Preferences.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> CodesByLocale[] = {
    {"ja", "ja"},       {"ko", "ko"},       {"zh_TW", "zh-cn"},
    {"zh_HK", "zh-cn"}, {"zh_MO", "zh-cn"}, {"zh_Hant", "zh-cn"},
};

std::string_view SystemLocale() {
  // An unset or empty variable is passed over, so the first one with text decides. LANGUAGE may be
  // a list such as "ko:en"; its first entry counts, because LandCodeOfLocale also ends a name at
  // ':'.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

bool QorvPrefs::hasLangKey() {
  return Preferences::Has(Key_LanguageCode);
}

std::string QorvPrefs::GetLandCode() {
  return Preferences::GetString(Key_LanguageCode, LandCodeOfLocale(SystemLocale()));
}

void QorvPrefs::SetLandCode(std::string_view code) {
  Preferences::SetString(Key_LanguageCode, code);
}

std::string QorvPrefs::LandCodeOfLocale(std::string_view locale) {
  for (const auto& [prefix, code] : CodesByLocale) {
    // The prefix must be the whole name or stop at a separator. "zh_TW.UTF-8" has '.' at 5, the
    // length of "zh_TW", and gives "zh-cn"; "zh_CN" matches no entry and falls through to "en".
    if (locale.starts_with(prefix) &&
        (locale == prefix || locale.find_first_of("_.:@", prefix.size()) == prefix.size()))
      return std::string(code);
  }
  return "en";
}

bool QorvPrefs::hasUserId() {
  return Preferences::Has(Key_UserId);
}

std::optional<std::string> QorvPrefs::TryGetUserId() {
  return hasUserId() ? std::optional(Preferences::GetString(Key_UserId)) : std::nullopt;
}

void QorvPrefs::SetUserId(std::string_view id) {
  Preferences::SetString(Key_UserId, id);
}

std::optional<bool> QorvPrefs::TryGetInfoOnWhetherEventWasSent(std::string_view eventName) {
  if (!Preferences::Has(eventName)) return std::nullopt;
  // Text other than "true", in whatever case, counts as false.
  return strcasecmp(Preferences::GetString(eventName).c_str(), "True") == 0;
}

void QorvPrefs::SetInfoOnWhetherEventWasSent(std::string_view eventName, bool wasSent) {
  Preferences::SetString(eventName, wasSent ? "True" : "False");
}
