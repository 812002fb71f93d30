#include "core/text/TextFormat.h"

#include <unicode/messagepattern.h>
#include <unicode/msgfmt.h>

#include <map>

#include "engine/base/Log.h"

namespace {

// ICU would read an apostrophe before a brace as a quotation mark.
icu::UnicodeString ToPattern(std::string_view text) {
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
  return U_SUCCESS(status) ? &formats.emplace(pattern, format).first->second : nullptr;
}

}  // namespace

std::string FormatText(std::string_view pattern, std::span<const FormatArg> args) {
  if (pattern.find('{') == pattern.npos) return std::string(pattern);
  std::vector<icu::Formattable> values;
  for (const FormatArg& arg : args) values.push_back(ToFormattable(arg));

  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString filled;
  icu::FieldPosition ignored;
  if (const icu::MessageFormat* format = Parsed(pattern, status))
    format->format(values.data(), static_cast<int32_t>(values.size()), filled, ignored, status);
  if (U_FAILURE(status)) {
    Log::Fault("cannot format \"{}\": {}", pattern, u_errorName(status));
    return std::string(pattern);
  }
  std::string text;
  return filled.toUTF8String(text);
}

std::optional<std::set<int>> FindPlaceholders(std::string_view pattern) {
  std::set<int> numbers;
  if (pattern.find('{') == pattern.npos) return numbers;
  UErrorCode status = U_ZERO_ERROR;
  const icu::MessagePattern parsed(ToPattern(pattern), nullptr, status);
  if (U_FAILURE(status) || parsed.hasNamedArguments()) return std::nullopt;
  for (int i = 0; i < parsed.countParts(); ++i) {
    if (parsed.getPartType(i) == UMSGPAT_PART_TYPE_ARG_NUMBER) numbers.insert(parsed.getPart(i).getValue());
  }
  return numbers;
}
