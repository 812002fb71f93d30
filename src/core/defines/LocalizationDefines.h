#pragma once

#include <array>
#include <string>

#include "core/tables/Table.h"

/// How one language is typed out and spoken.
struct LocalizedTextSettings {
  std::string langCode{};
  std::string systemLanguage{};
  /// Seconds for each character of a message, and of a character's speech.
  float textSpeed = 0, charaSerifSpeed = 0;
  /// The characters that play each vowel's blip, and those that play none.
  std::string vowel_a{}, vowel_i{}, vowel_u{}, vowel_e{}, vowel_o{}, vowel_non{};
  VORLAPET_FIELDS(langCode, systemLanguage, textSpeed, charaSerifSpeed, vowel_a, vowel_i, vowel_u, vowel_e,
                  vowel_o, vowel_non)

  std::array<std::string, 6> vowels() const {
    return {vowel_a, vowel_i, vowel_u, vowel_e, vowel_o, vowel_non};
  }
  /// The language's name for itself.
  std::string Localize() const;
};

/// What differs between languages, besides the texts.
struct LocalizationDefines {
  /// For a code that `languages` lacks.
  LocalizedTextSettings defaultLanguage;
  /// In the order of the language switch.
  KeyedTable<LocalizedTextSettings, &LocalizedTextSettings::langCode> languages;

  const LocalizedTextSettings& GetLocalization(const std::string& langCode) const;
  const LocalizedTextSettings& curent() const;

  float GetDurationTimePerChar() const { return defaultLanguage.textSpeed; }
  float GetDurationTimePerChar(const std::string& langCode) const {
    return GetLocalization(langCode).textSpeed;
  }
  float GetDurationTimePerCharaSerifChar(const std::string& langCode) const {
    return GetLocalization(langCode).charaSerifSpeed;
  }
  std::array<std::string, 6> GetVowels(const std::string& langCode) const {
    return GetLocalization(langCode).vowels();
  }

  /// Whether the game's fonts can draw it.
  bool ContainsFontChars(char32_t character) const;
  bool ContainsFontChars(std::string_view name) const;
};
