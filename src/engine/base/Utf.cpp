/*
 * Converts between UTF-8 and code points, and measures or cuts text in the units of other
 * encodings, with ICU doing the conversions. Sizes pass through int32_t, so a text must be shorter
 * than 2 GiB.
 */
#include "engine/base/Utf.h"

#include <array>
#include <stdexcept>

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace {

icu::UnicodeString ToUtf16(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

}  // namespace

std::u32string Utf::Decode(std::string_view text) {
  std::u32string codePoints;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  for (int32_t i = 0, size = static_cast<int32_t>(text.size()); i < size;) {
    UChar32 codePoint = 0;
    // Moves i past the bytes it reads, so the loop has no step of its own.
    U8_NEXT_OR_FFFD(bytes, i, size, codePoint);
    codePoints += static_cast<char32_t>(codePoint);
  }
  return codePoints;
}

std::string Utf::Encode(std::u32string_view codePoints) {
  icu::UnicodeString wide;
  for (const char32_t codePoint : codePoints) wide.append(static_cast<UChar32>(codePoint));
  std::string text;
  return wide.toUTF8String(text);
}

std::string Utf::Encode(char32_t codePoint) {
  return Encode({&codePoint, 1});
}

int Utf::Utf16Length(std::string_view text) {
  return ToUtf16(text).length();
}

std::string Utf::TruncateUtf16(std::string_view text, int units) {
  icu::UnicodeString wide = ToUtf16(text);
  // A cut inside a surrogate pair moves back to its start: "a" and an emoji, 3 units, cut to 2
  // leaves "a".
  if (wide.length() > units) wide.truncate(wide.getChar32Start(units));
  std::string result;
  return wide.toUTF8String(result);
}

int Utf::ShiftJisLength(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUConverterPointer converter(ucnv_open("Shift_JIS", &status));
  // By default ICU writes a substitute for what it cannot convert; stopping makes that an error,
  // which the loop below counts differently.
  ucnv_setFromUCallBack(converter.getAlias(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU has no Shift_JIS converter");

  int length = 0;
  for (const char32_t codePoint : Decode(text)) {
    const icu::UnicodeString one(static_cast<UChar32>(codePoint));
    std::array<char, 8> bytes{};
    // ICU calls do nothing when handed a failed status, so one lacking character would spoil the
    // count of those after it.
    status = U_ZERO_ERROR;
    const int count = one.extract(bytes.data(), bytes.size(), converter.getAlias(), status);
    length += U_SUCCESS(status) ? count : one.length();
  }
  return length;
}
