/*
 * Checks the language suggested for a locale: the whole language part must match, so kok_IN gives
 * en, not ko.
 */
#include "core/save/QorvPrefs.h"

#include <gtest/gtest.h>

TEST(QorvPrefs, TheSystemLocaleSuggestsALanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "ja"}, {"ko:en", "ko"},  {"zh_TW", "zh-cn"},
      {"zh_CN.UTF-8", "en"}, {"kok_IN", "en"}, {"", "en"},
  };
  for (const auto& [locale, code] : cases) EXPECT_EQ(QorvPrefs::LandCodeOfLocale(locale), code) << locale;
}
