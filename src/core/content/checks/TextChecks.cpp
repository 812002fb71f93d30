#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <unordered_map>

#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"
#include "engine/text/Fonts.h"

namespace {

constexpr size_t UnicodeSize = 0x110000;

using Keys = std::vector<std::string>;

void ForEachText(const LocalizationManager& texts, auto visit) {
  for (const LocalizationTable& table : texts.GetAllTables()) ForEachRow(table, visit);
}

// Decoding every text into a string of its own would be felt at launch.
void ForEachCharacter(std::string_view text, auto visit) {
  for (size_t at = 0; at < text.size();) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), at, text.size(), character);
    visit(static_cast<char32_t>(character));
  }
}

Keys KeysByAxis(const auto& row, auto keyOf) {
  Keys keys;
  for (int axis = 0; axis < AxisCount; ++axis) keys.push_back((row.*keyOf)(axis));
  return keys;
}

// The keys that a row builds from its id.
Keys OwnKeys(const auto&) {
  return {};
}
Keys OwnKeys(const QorvReaction& row) {
  return {row.serifKey(), row.messageKey()};
}
Keys OwnKeys(const PersonalDaignosis& row) {
  return {row.messageKey()};
}
Keys OwnKeys(const GraduateQorvWord& row) {
  return KeysByAxis(row, &GraduateQorvWord::messageKey);
}
Keys OwnKeys(const SerifBase& row) {
  return {row.key()};
}
Keys OwnKeys(const Narration& row) {
  return {row.key()};
}
Keys OwnKeys(const Nickname& row) {
  return {Nickname::KeyOf(row.nicknameId)};
}
Keys OwnKeys(const LastCharaNews& row) {
  return {row.newsKey()};
}
Keys OwnKeys(const CharaGift& row) {
  return {row.NameKey(), row.DescKey()};
}
Keys OwnKeys(const AccessoryInfo& row) {
  return {row.NameKey(), row.DescKey()};
}
Keys OwnKeys(const FurnitureInfo& row) {
  return {row.NameKey(), row.DescKey()};
}
Keys OwnKeys(const ShopItem& row) {
  return {row.nameKey(), row.descKey()};
}
Keys OwnKeys(const ShoppingLogInfo& row) {
  return {row.key()};
}
Keys OwnKeys(const FortuneInfo& row) {
  return {row.nameKey(), row.annotationKey()};
}
Keys OwnKeys(const FortuneRarityInfo& row) {
  return {row.nameKey(), row.commentKey()};
}
Keys OwnKeys(const QorvEventInfo& row) {
  return {row.headerKey(), row.candyKey(), row.boxKey(), row.ticketKey(), row.diceCardKey()};
}
Keys OwnKeys(const LocalizedTextSettings& row) {
  return {"lang_" + row.langCode};
}

Keys OwnKeys(const IAPShopItem& row) {
  Keys keys = {row.nameKey(), row.descKey()};
  if (row.isBanner() && !row.bannerSprite) keys.push_back(row.bannerKey());
  return keys;
}

Keys OwnKeys(const Vorla& row) {
  Keys keys = KeysByAxis(row, &Vorla::tweetKey);
  keys.push_back(row.wordKey());
  return keys;
}

Keys OwnKeys(const CharaInfo& row) {
  Keys keys;
  for (const char* suffix : CharaInfo::TextSuffixes) keys.push_back(row.key + suffix);
  return keys;
}

using Words = std::vector<std::u32string>;

// Japanese and Chinese put no spaces between words, so there each letter is a piece of its own.
bool IsUnspaced(std::string_view language) {
  return language == "ja" || language == "zh-cn";
}

// Lower-case words (or, unspaced, letters), so that punctuation alone never tells two lines apart.
Words WordsOf(std::string_view text, bool isUnspaced) {
  Words words(1);
  ForEachCharacter(text, [&](char32_t character) {
    const auto letter = static_cast<UChar32>(character);
    if (u_isalnum(letter) || letter == '\'') {
      words.back() += static_cast<char32_t>(u_tolower(letter));
      if (isUnspaced) words.emplace_back();
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  });
  if (words.back().empty()) words.pop_back();
  return words;
}

// Shorter lines, such as "Boo!", may well be shared.
constexpr size_t ShortestTemplate = 3;
// Unspaced, a swapped noun is a run of a few letters in a line that is otherwise the same.
constexpr size_t LongestNoun = 6;
constexpr size_t ShortestUnspacedTemplate = 8;

bool DiffersInOneWord(const Words& a, const Words& b, bool isUnspaced) {
  if (!isUnspaced) {
    if (a.size() != b.size() || a.size() < ShortestTemplate) return false;
    size_t differences = 0;
    for (size_t i = 0; i < a.size(); ++i) differences += a[i] != b[i] ? 1 : 0;
    return differences == 1;
  }
  const size_t shorter = std::min(a.size(), b.size());
  size_t head = 0;
  while (head < shorter && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const size_t sameLetters = head + tail;
  const size_t swappedA = a.size() - sameLetters, swappedB = b.size() - sameLetters;
  return swappedA > 0 && swappedB > 0 && std::max(swappedA, swappedB) <= LongestNoun &&
         sameLetters >= ShortestUnspacedTemplate && sameLetters >= 2 * std::max(swappedA, swappedB);
}

bool HoldsTextKey(std::string_view column) {
  return (column.ends_with("Key") && column != "charaKey") || column == "rankName" || column == "displayName";
}

}  // namespace

void CheckTranslations(const LocalizationManager& texts, ContentReport& report) {
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    const auto inEnglish = FindPlaceholders(row.en);
    for (const auto& [language, column] : LanguageColumns) {
      if (!report.Require(!(row.*column).empty(), place, "{} is empty in {}", row.key, language)) continue;
      const auto placeholders = FindPlaceholders(row.*column);
      if (!report.Require(placeholders.has_value(), place, "{} has a malformed placeholder in {}", row.key,
                          language))
        continue;
      report.Require(!inEnglish || row.en.empty() || placeholders == inEnglish, place,
                     "{} has other placeholders in {} than in en", row.key, language);
    }
  });
}

void CheckRowTexts(const DefineManager& defines, const LocalizationManager& texts, ContentReport& report) {
  ForEachContentRow(defines, [&](const auto& row, ContentPlace place) {
    Keys keys = OwnKeys(row);
    ForEachValue<std::string>(row, [&](std::string_view column, const std::string& key) {
      if (!key.empty() && HoldsTextKey(column)) keys.push_back(key);
    });
    for (const std::string& key : keys) report.Require(texts.ContainsKey(key), place, "missing text {}", key);
  });
}

void CheckCastVoices(const DefineManager& defines, const LocalizationManager& texts, ContentReport& report) {
  struct Line {
    const LocalizationData* row;
    ContentPlace place;
  };
  std::unordered_map<std::string_view, Line> lines;
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    lines.insert_or_assign(row.key, Line{&row, place});
  });
  for (const std::string_view suffix : CharaInfo::TextSuffixes) {
    if (suffix == "_name") continue;
    for (const auto& [language, column] : LanguageColumns) {
      const bool isUnspaced = IsUnspaced(language);
      std::vector<std::pair<Line, Words>> spoken;
      for (const CharaTemplate& chara : defines.charaTable) {
        const auto found = lines.find(chara.info.key + std::string(suffix));
        if (found != lines.end())
          spoken.emplace_back(found->second, WordsOf(found->second.row->*column, isUnspaced));
      }
      for (auto line = spoken.begin(); line != spoken.end(); ++line) {
        for (auto earlier = spoken.begin(); earlier != line; ++earlier) {
          report.Require(!DiffersInOneWord(earlier->second, line->second, isUnspaced), line->first.place,
                         "{} is {} with one word changed in {}; give each character a manner of its own",
                         line->first.row->key, earlier->first.row->key, language);
        }
      }
    }
  }
}

void CheckTextKeys(const LocalizationManager& texts, ContentReport& report) {
  std::unordered_map<std::string_view, ContentPlace> seen;
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    // The manager shows a key's last row, so only a row that it hides can be the first of several.
    const bool isShown = texts.TryGetValue(row.key) == &texts.GetText(row, texts.usingLangCode());
    if (isShown && !seen.contains(row.key)) return;
    const auto [first, isNew] = seen.emplace(row.key, place);
    report.Require(isNew, place, "duplicate key {}, first at {}:{}", row.key, first->second.file,
                   first->second.line);
  });
}

void CheckTextPictures(const LocalizationManager& texts, const Assets& assets, ContentReport& report) {
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    if (!assets.LooksLikeName(row.en)) return;
    for (const auto& [language, column] : LanguageColumns) {
      report.Require(assets.HasPicture(row.*column), place, "missing picture {} ({})", row.*column, language);
    }
  });
}

bool AreFontsInstalled() {
  return Fonts::CanDraw("A한");
}

void CheckFonts(const LocalizationManager& texts, ContentReport& report) {
  // Each character is looked up, and so reported, only where it is first met.
  std::vector<bool> isMet(UnicodeSize);
  isMet['\n'] = true;
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    for (const auto& [language, column] : LanguageColumns) {
      ForEachCharacter(row.*column, [&](char32_t character) {
        if (isMet[character]) return;
        isMet[character] = true;
        report.Require(Fonts::CanDraw(character), place, "the fonts cannot draw U+{:04X} in {} ({})",
                       uint32_t{character}, row.key, language);
      });
    }
  });
}
