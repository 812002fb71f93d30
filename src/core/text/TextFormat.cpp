/*
 * Fills ICU message patterns and settles the Korean particles in the result. FormatText converts
 * the arguments, gets the parsed pattern from the cache in Parsed, formats it, and resolves
 * particles last, because the right particle depends on the value that lands before it.
 * FindPlaceholders reads a pattern without filling it, and shares ToPattern with the formatter so
 * that both treat apostrophes alike.
 */
#include "core/text/TextFormat.h"

#include <unicode/messagepattern.h>
#include <unicode/msgfmt.h>

#include <map>

#include "core/text/KoreanParticles.h"
#include "engine/base/Log.h"

namespace {

// ICU would read an apostrophe before a brace as a quotation mark.
icu::UnicodeString ToPattern(std::string_view text) {
  // "It's {0}" becomes "It''s {0}", and ICU prints the doubled mark as one apostrophe.
  return icu::UnicodeString::fromUTF8(text).findAndReplace(u"'", u"''");
}

icu::Formattable ToFormattable(const FormatArg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg.value)) return icu::UnicodeString::fromUTF8(*text);
  if (const auto* whole = std::get_if<int64_t>(&arg.value)) return *whole;
  return std::get<double>(arg.value);
}

// Plain numbers come out ungrouped here. Its plurals are English, and no other language of ours has any.
const icu::Locale& PlainLocale() {
  static const icu::Locale locale("en_US_POSIX");
  return locale;
}

/// Parsing a pattern takes far longer than filling it, and counters fill theirs every frame.
const icu::MessageFormat* Parsed(std::string_view pattern, UErrorCode& status) {
  static std::map<std::string, icu::MessageFormat, std::less<>> formats;
  if (const auto known = formats.find(pattern); known != formats.end()) return &known->second;
  const icu::MessageFormat format(ToPattern(pattern), PlainLocale(), status);
  // Map entries stay put when others are added, so the returned pointer remains valid. A pattern
  // that fails to parse is not stored, and status tells the caller why.
  return U_SUCCESS(status) ? &formats.emplace(pattern, format).first->second : nullptr;
}

/// Whether a word's last sound is a consonant, and whether it is ㄹ; none when it cannot be told.
struct Ending {
  bool consonant, rieul;
};

std::optional<Ending> EndingOf(char16_t last) {
  if (last >= u'가' && last <= u'힣') {
    // Hangul syllables are coded in runs of 28 that differ only in the final consonant: 0 is none
    // and 8 is ㄹ. 별 lies 4292 after 가, and 4292 % 28 = 8.
    const int final = (last - u'가') % 28;
    return Ending{final != 0, final == 8};
  }
  // Digits as they are read: 영 일 이 삼 사 오 육 칠 팔 구.
  static constexpr Ending Digits[] = {{true, false},  {true, true},   {false, false}, {true, false},
                                      {false, false}, {false, false}, {true, false},  {true, true},
                                      {true, true},   {false, false}};
  if (last >= u'0' && last <= u'9') return Digits[last - u'0'];
  return std::nullopt;
}

// The ㄹ form differs from the consonant form only for (으)로: 집 takes 으로, while 별 takes 로, as a
// vowel does.
struct Particle {
  const char16_t *written, *afterConsonant, *afterVowel, *afterRieul;
};

constexpr Particle Particles[] = {
    {u"(이)가", u"이", u"가", u"이"}, {u"이(가)", u"이", u"가", u"이"},   {u"(은)는", u"은", u"는", u"은"},
    {u"은(는)", u"은", u"는", u"은"}, {u"(을)를", u"을", u"를", u"을"},   {u"을(를)", u"을", u"를", u"을"},
    {u"(과)와", u"과", u"와", u"과"}, {u"과(와)", u"과", u"와", u"과"},   {u"(와)과", u"과", u"와", u"과"},
    {u"와(과)", u"과", u"와", u"과"}, {u"(으)로", u"으로", u"로", u"로"},
};

void ResolveParticles(icu::UnicodeString& text) {
  for (const Particle& particle : Particles) {
    const icu::UnicodeString written(particle.written);
    // Moving on by one skips no text, since a replacement is at least one character long, and it
    // steps past a particle that was left as written.
    for (int32_t at = text.indexOf(written); at >= 0; at = text.indexOf(written, at + 1)) {
      // A particle at the very start has no word before it and stays as it is.
      const auto ending = at > 0 ? EndingOf(text.charAt(at - 1)) : std::nullopt;
      if (!ending) continue;
      const char16_t* chosen = !ending->consonant ? particle.afterVowel
                               : ending->rieul    ? particle.afterRieul
                                                  : particle.afterConsonant;
      text.replace(at, written.length(), icu::UnicodeString(chosen));
    }
  }
}

}  // namespace

std::string ResolveKoreanParticles(std::string text) {
  // Every written form contains a parenthesis, so other texts skip the conversion to UTF-16 and
  // back.
  if (text.find('(') == text.npos) return text;
  icu::UnicodeString wide = icu::UnicodeString::fromUTF8(text);
  ResolveParticles(wide);
  text.clear();
  return wide.toUTF8String(text);
}

std::string FormatText(std::string_view pattern, std::span<const FormatArg> args) {
  // A text without a brace comes back untouched, including any particles in it.
  if (pattern.find('{') == pattern.npos) return std::string(pattern);
  std::vector<icu::Formattable> values;
  for (const FormatArg& arg : args) values.push_back(ToFormattable(arg));

  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString filled;
  icu::FieldPosition ignored;
  if (const icu::MessageFormat* format = Parsed(pattern, status))
    format->format(values.data(), static_cast<int32_t>(values.size()), filled, ignored, status);
  // Catches a failure to parse as well as a failure to fill, since both report through the same
  // status.
  if (U_FAILURE(status)) {
    Log::Fault("cannot format \"{}\": {}", pattern, u_errorName(status));
    return std::string(pattern);
  }
  ResolveParticles(filled);
  std::string text;
  return filled.toUTF8String(text);
}

std::optional<std::set<int>> FindPlaceholders(std::string_view pattern) {
  std::set<int> numbers;
  // Plain text is a valid pattern that uses no arguments, hence an empty set and not none.
  if (pattern.find('{') == pattern.npos) return numbers;
  UErrorCode status = U_ZERO_ERROR;
  const icu::MessagePattern parsed(ToPattern(pattern), nullptr, status);
  if (U_FAILURE(status) || parsed.hasNamedArguments()) return std::nullopt;
  for (int i = 0; i < parsed.countParts(); ++i) {
    // Parts are listed flat, so nested arguments count too: "{0,plural,other{# of {1}}}" gives 0
    // and 1.
    if (parsed.getPartType(i) == UMSGPAT_PART_TYPE_ARG_NUMBER) numbers.insert(parsed.getPart(i).getValue());
  }
  return numbers;
}
