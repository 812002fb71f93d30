/*
 * Rates how well a line may end before each character, using ICU's line rules. One pass marks the
 * allowed breaks, and for Japanese a second pass with phrase rules raises those that fall between
 * phrases. Whatever no pass visits stays Forced, the first character included.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uscript.h>

#include <map>
#include <memory>

namespace {

/// Strict rules keep small kana and long-vowel marks off the start of a line.
constexpr const char* LineRules = "ja@lb=strict";
constexpr const char* PhraseRules = "ja@lb=strict;lw=phrase";

icu::BreakIterator* IteratorFor(std::string_view rules) {
  // The keys are views and rules.data() is read as a terminated string, so pass only literals such
  // as the two above.
  static std::map<std::string_view, std::unique_ptr<icu::BreakIterator>> iterators;
  auto& iterator = iterators[rules];
  UErrorCode status = U_ZERO_ERROR;
  if (!iterator) iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale(rules.data()), status));
  return iterator.get();
}

/// Calls back with the index of every character that may start a line.
template <class Visit>
void ForEachBreak(std::u32string_view text, const char* rules, Visit visit) {
  icu::BreakIterator* iterator = IteratorFor(rules);
  if (!iterator) return;
  const auto utf16 =
      icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), int(text.size()));
  iterator->setText(utf16);
  std::size_t index = 0;
  for (int from = 0, to = iterator->next(); to != icu::BreakIterator::DONE && to < utf16.length();
       from = to, to = iterator->next()) {
    // ICU counts UTF-16 units while callers count characters: one beyond U+FFFF takes two units
    // but adds 1 here.
    index += utf16.countChar32(from, to - from);
    visit(index);
  }
}

bool IsHangul(char32_t character) {
  return uscript_hasScript(UChar32(character), USCRIPT_HANGUL);
}

}  // namespace

std::vector<BreakQuality> FindLineBreaks(std::u32string_view text, TextLanguage language) {
  std::vector<BreakQuality> breaks(text.size(), BreakQuality::Forced);
  const bool keepsPhrases = language == TextLanguage::Japanese;
  ForEachBreak(text, LineRules, [&](std::size_t i) {
    const bool isKorean =
        language == TextLanguage::Korean || (language == TextLanguage::English && IsHangul(text[i]));
    // A break after a space is Good even in Korean; one between two syllables is only Tolerable.
    const bool splitsWord = (keepsPhrases || isKorean) && text[i - 1] != U' ';
    breaks[i] = splitsWord ? BreakQuality::Tolerable : BreakQuality::Good;
  });
  if (keepsPhrases) {
    ForEachBreak(text, PhraseRules, [&](std::size_t i) {
      if (breaks[i] == BreakQuality::Tolerable) breaks[i] = BreakQuality::Good;
    });
  }
  return breaks;
}
