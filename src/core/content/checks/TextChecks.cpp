/*
 * Checks the translated texts: that each needed key exists, that placeholders agree between
 * languages, that lines of different characters or diary scenes are not near copies, and that
 * pictures and glyphs are there. The public functions are independent passes that share no state.
 * Most walk the rows through ForEachText and decode UTF-8 through ForEachCharacter. The two voice
 * checks first map each key to its row, then turn the texts into words or hashes and compare them
 * pair by pair, language by language.
 */
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"
#include "engine/text/Fonts.h"

namespace {

// One more than the last code point, U+10FFFF, so that any decoded character is a valid index into
// a table of this size.
constexpr size_t UnicodeSize = 0x110000;

using Keys = std::vector<std::string>;

void ForEachText(const LocalizationManager& texts, auto visit) {
  for (const LocalizationTable& table : texts.GetAllTables()) ForEachRow(table, visit);
}

// Decoding every text into a string of its own would be felt at launch.
void ForEachCharacter(std::string_view text, auto visit) {
  // The loop has no step of its own because U8_NEXT_OR_FFFD moves `at` past each sequence.
  // Malformed bytes come out as U+FFFD and still move it on, so the loop ends and `visit` never
  // gets a negative value.
  for (size_t at = 0; at < text.size();) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), at, text.size(), character);
    visit(static_cast<char32_t>(character));
  }
}

// `keyOf` is a pointer to a member function that takes an axis, called for 0 up to AxisCount - 1.
Keys KeysByAxis(const auto& row, auto keyOf) {
  Keys keys;
  for (int axis = 0; axis < AxisCount; ++axis) keys.push_back((row.*keyOf)(axis));
  return keys;
}

// The keys that a row builds from its id.
Keys OwnKeys(const auto&) {
  // The fallback for rows that build no keys. CheckRowTexts still looks at the keys stored in
  // their columns.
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
  return {row.headerKey(), row.candyKey(),  row.candiesKey(),
          row.boxKey(),    row.ticketKey(), row.diceCardKey()};
}
Keys OwnKeys(const LocalizedTextSettings& row) {
  return {"lang_" + row.langCode};
}

Keys OwnKeys(const IAPShopItem& row) {
  Keys keys = {row.nameKey(), row.descKey()};
  // The banner's text is needed only where no sprite takes its place.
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
  // CheckCastVoices builds the same keys from the same suffixes, and leaves it to this list to
  // have missing ones reported.
  for (const char* suffix : CharaInfo::TextSuffixes) keys.push_back(row.key + suffix);
  return keys;
}

using Words = std::vector<std::u32string>;

// Japanese and Chinese put no spaces between words, so there each letter is a piece of its own.
bool IsUnspaced(std::string_view language) {
  // A language not named here counts as spaced. CheckDiaryVoices goes the other way and names the
  // spaced ones, so a new language has to be considered in both places.
  return language == "ja" || language == "zh-cn";
}

// Lower-case words (or, unspaced, letters), so that punctuation alone never tells two lines apart.
Words WordsOf(std::string_view text, bool isUnspaced) {
  // The last entry is the word being built, so the list starts with one empty word. "Don't go!"
  // becomes "don't" and "go": the apostrophe stays inside its word, the space opens a new entry,
  // and the empty one opened by the exclamation mark is dropped at the end. Text without letters
  // gives an empty list.
  Words words(1);
  ForEachCharacter(text, [&](char32_t character) {
    const auto letter = static_cast<UChar32>(character);
    if (u_isalnum(letter) || letter == '\'') {
      words.back() += static_cast<char32_t>(u_tolower(letter));
      if (isUnspaced) words.emplace_back();
    } else if (!words.back().empty()) {
      // Opened only after a word that has letters, so a run of spaces and punctuation leaves no
      // empty words between.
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
  // The tail may use only what the head left of the shorter line, so no letter counts twice and
  // the subtractions below cannot go under zero. For "aaa" and "aaaa" the head takes 3 and the
  // tail 0.
  size_t tail = 0;
  while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const size_t sameLetters = head + tail;
  const size_t swappedA = a.size() - sameLetters, swappedB = b.size() - sameLetters;
  // Both sides must have swapped letters, so a pure insertion does not match. For "abcdefXgh" and
  // "abcdefYZgh" the head is 6 and the tail 2; 8 shared letters against a swap of at most 2 match.
  // A swap of 6 needs 12 shared letters.
  return swappedA > 0 && swappedB > 0 && std::max(swappedA, swappedB) <= LongestNoun &&
         sameLetters >= ShortestUnspacedTemplate && sameLetters >= 2 * std::max(swappedA, swappedB);
}

// charaKey ends like a text key but names a character, which the reference checks look up.
bool HoldsTextKey(std::string_view column) {
  return (column.ends_with("Key") && column != "charaKey") || column == "rankName" || column == "displayName";
}

}  // namespace

void CheckTranslations(const LocalizationManager& texts, ContentReport& report) {
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    // Holds no value when the English placeholders are malformed. The other languages are then not
    // compared with it, since the fault is not theirs.
    const auto inEnglish = FindPlaceholders(row.en);
    for (const auto& [language, column] : LanguageColumns) {
      // An empty or malformed text is reported once and skips the tests after it.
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
    // Stored keys are optional, so an empty one is passed over; the keys from OwnKeys are always
    // looked up.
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
  // The views and row pointers point into `texts` and stay good for this call only because nothing
  // changes the tables meanwhile.
  std::unordered_map<std::string_view, Line> lines;
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    // A later row replaces an earlier one with the same key, which matches the row that the
    // manager shows.
    lines.insert_or_assign(row.key, Line{&row, place});
  });
  for (const std::string_view suffix : CharaInfo::TextSuffixes) {
    // The suffix is a string_view, so this compares the characters and not two pointers.
    if (suffix == "_name") continue;
    for (const auto& [language, column] : LanguageColumns) {
      const bool isUnspaced = IsUnspaced(language);
      std::vector<std::pair<Line, Words>> spoken;
      for (const CharaTemplate& chara : defines.charaTable) {
        const auto found = lines.find(chara.info.key + std::string(suffix));
        if (found != lines.end())
          spoken.emplace_back(found->second, WordsOf(found->second.row->*column, isUnspaced));
      }
      // Each pair is compared once and reported at the later character in table order: four
      // characters make six comparisons for a suffix and language.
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

namespace {

// Two diary lines of one pal that share this much of their wording read as one scene told twice.
constexpr double MostSharedWording = 0.5;

bool IsSeparator(char32_t character) {
  // std::isalnum is defined only for values that fit an unsigned char, so it is asked about ASCII
  // alone. The full-width ranges below leave a gap at U+FF10 to U+FF19, because those are digits
  // and belong to the wording.
  if (character < 0x80) return !std::isalnum(static_cast<int>(character)) && character != '\'';
  // Japanese and Chinese punctuation, full-width signs and the ellipsis.
  return (character >= 0x3000 && character <= 0x303F) || (character >= 0xFF01 && character <= 0xFF0F) ||
         (character >= 0xFF1A && character <= 0xFF20) || character == 0x2026 || character == 0x30FB;
}

/// What a line's wording is compared by: its words and the pairs of them where words are spaced, and
/// the pairs of letters where they are not, each as a hash, sorted. Placeholders and punctuation are left
/// out.
using Wording = std::vector<size_t>;
Wording WordingOf(std::string_view text, bool isSpaced) {
  std::vector<std::u32string> words(1);
  int braces = 0;
  ForEachCharacter(text, [&](char32_t character) {
    braces += character == '{' ? 1 : character == '}' ? -1 : 0;
    // The closing brace has already brought the depth back to 0, so it needs a test of its own to
    // be left out.
    if (braces > 0 || character == '}' || IsSeparator(character)) {
      if (isSpaced && !words.back().empty()) words.emplace_back();
      return;
    }
    if (character < 0x80) character = static_cast<char32_t>(std::tolower(static_cast<int>(character)));
    // Unspaced, each letter becomes its own word. Separators open nothing there, so the letters on
    // either side of a comma still form a pair.
    if (!isSpaced && !words.back().empty()) words.emplace_back();
    words.back() += character;
  });
  if (words.back().empty()) words.pop_back();
  const std::hash<std::u32string> hash;
  Wording wording;
  for (size_t i = 0; i < words.size(); ++i) {
    // "The cat sat" gives five hashes: three words and two pairs. Four unspaced letters give three
    // pairs, and a single one gives nothing.
    if (isSpaced) wording.push_back(hash(words[i]));
    if (i + 1 < words.size()) wording.push_back(hash(words[i] + U' ' + words[i + 1]));
  }
  // The order is needed twice: unique removes only neighbouring duplicates, and SharedWording
  // walks both lists in step.
  std::ranges::sort(wording);
  wording.erase(std::ranges::unique(wording).begin(), wording.end());
  return wording;
}

// Twice the shared hashes over the sum of both sizes, from 0 to 1. "The cat sat" and "the cat ran"
// have five each and share three, so 6 / 10 = 0.6, which is over the limit.
double SharedWording(const Wording& a, const Wording& b) {
  // Also keeps two empty lists from dividing 0 by 0.
  if (a.empty() || b.empty()) return 0;
  size_t shared = 0;
  for (auto x = a.begin(), y = b.begin(); x != a.end() && y != b.end();) {
    if (*x == *y) ++shared;
    // On a match only x moves. No value repeats within a list, so the next x is larger and y
    // catches up without a second count.
    if (*x <= *y)
      ++x;
    else
      ++y;
  }
  return 2.0 * static_cast<double>(shared) / static_cast<double>(a.size() + b.size());
}

}  // namespace

void CheckDiaryVoices(const DefineManager& defines, const LocalizationManager& texts, ContentReport& report) {
  struct Line {
    const LocalizationData* row = nullptr;
    ContentPlace place;
  };
  std::unordered_map<std::string_view, Line> lines;
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    lines.insert_or_assign(row.key, Line{&row, place});
  });
  struct Written {
    ParamType pals;
    Line line;
  };
  std::vector<Written> diary;
  for (const ShoppingLogInfo& log : defines.shopping.logTable) {
    const auto found = lines.find(log.key());
    // A log without a text is left out here; CheckRowTexts reports its key.
    if (found != lines.end()) diary.push_back({log.paramType, found->second});
  }
  for (const auto& [language, column] : LanguageColumns) {
    const bool isSpaced = language == "en" || language == "ko";
    std::vector<Wording> wordings;
    // wordings[i] belongs to diary[i], so both must keep the same order and length. Hashing once
    // per language spares doing it again for each pair.
    for (const Written& written : diary) wordings.push_back(WordingOf(written.line.row->*column, isSpaced));
    for (size_t i = 0; i < diary.size(); ++i) {
      for (size_t earlier = 0; earlier < i; ++earlier) {
        // A pal reads only the lines of its own personality.
        if (!HasAny(diary[i].pals, diary[earlier].pals)) continue;
        // The comparison is strict, so a share of exactly 0.5 is reported.
        report.Require(SharedWording(wordings[earlier], wordings[i]) < MostSharedWording, diary[i].line.place,
                       "{} tells the scene of {} again in {}; give a pal's diary scenes of their own",
                       diary[i].line.row->key, diary[earlier].line.row->key, language);
      }
    }
  }
}

// Only rows that the manager hides are remembered. With a key on rows 1 and 2, row 1 is hidden and
// stored, and row 2 is reported with row 1 as the first. A third row would point to row 1 as well.
void CheckTextKeys(const LocalizationManager& texts, ContentReport& report) {
  std::unordered_map<std::string_view, ContentPlace> seen;
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    // The manager shows a key's last row, so only a row that it hides can be the first of several.
    const bool isShown = texts.TryGetValue(row.key) == &texts.GetText(row, texts.usingLangCode());
    // A shown row whose key was not stored is the only one with that key, so it costs no entry in
    // the map.
    if (isShown && !seen.contains(row.key)) return;
    const auto [first, isNew] = seen.emplace(row.key, place);
    report.Require(isNew, place, "duplicate key {}, first at {}:{}", row.key, first->second.file,
                   first->second.line);
  });
}

// The English text alone decides whether a row names a picture; if so, the text in each language
// must name one that exists.
void CheckTextPictures(const LocalizationManager& texts, const Assets& assets, ContentReport& report) {
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    if (!assets.LooksLikeName(row.en)) return;
    for (const auto& [language, column] : LanguageColumns) {
      report.Require(assets.HasPicture(row.*column), place, "missing picture {} ({})", row.*column, language);
    }
  });
}

// Asks about a Latin letter and a Hangul syllable together. CheckFonts does not ask this itself.
bool AreFontsInstalled() {
  return Fonts::CanDraw("A한");
}

void CheckFonts(const LocalizationManager& texts, ContentReport& report) {
  // Each character is looked up, and so reported, only where it is first met.
  std::vector<bool> isMet(UnicodeSize);
  // A line break has no glyph to look for, so it counts as met from the start.
  isMet['\n'] = true;
  ForEachText(texts, [&](const LocalizationData& row, ContentPlace place) {
    for (const auto& [language, column] : LanguageColumns) {
      ForEachCharacter(row.*column, [&](char32_t character) {
        if (isMet[character]) return;
        isMet[character] = true;
        // The row and language in the report are those of the first use only; later rows with the
        // same character stay silent.
        report.Require(Fonts::CanDraw(character), place, "the fonts cannot draw U+{:04X} in {} ({})",
                       uint32_t{character}, row.key, language);
      });
    }
  });
}
