/*
 * Measures, cuts and searches text after decoding it to code points, so no character is ever split
 * in the middle.
 */
#include "core/util/StringExtensions.h"

#include <unicode/uchar.h>

#include "engine/base/Utf.h"

namespace {

int WidthOf(char32_t letter) {
  // Such a letter takes two UTF-16 units of width 2 each, hence 4.
  const bool isSurrogatePair = letter > 0xffff;
  if (isSurrogatePair) return 4;
  return IsChar2Byte(letter) ? 2 : 1;
}

}  // namespace

bool IsChar2Byte(char32_t letter) {
  return !(letter <= 0x80 || (letter >= 0xf8f0 && letter <= 0xf8f3) ||
           (letter >= 0xff61 && letter <= 0xff9f));
}

int GetByteCount(std::string_view text) {
  int width = 0;
  for (const char32_t letter : Utf::Decode(text)) width += WidthOf(letter);
  return width;
}

std::string SubstringInByte(std::string_view text, int byteCount) {
  std::string start;
  for (const char32_t letter : Utf::Decode(text)) {
    byteCount -= WidthOf(letter);
    // Stops at the first letter that does not fit: "ああa" cut to 3 gives "あ", though the "a" would
    // fit.
    if (byteCount < 0) break;
    start += Utf::Encode(letter);
  }
  return start;
}

std::string RemoveWhitespace(std::string_view text) {
  std::u32string letters = Utf::Decode(text);
  std::erase_if(letters, [](char32_t letter) { return u_isUWhiteSpace(static_cast<UChar32>(letter)); });
  return Utf::Encode(letters);
}

bool IsSubsequence(std::string_view pattern, std::string_view text) {
  const std::u32string wanted = Utf::Decode(pattern);
  size_t matched = 0;
  for (const char32_t letter : Utf::Decode(text)) {
    // Taking the earliest match is enough: "ac" is found in "abc", and an empty pattern in any
    // text.
    if (matched < wanted.size() && letter == wanted[matched]) ++matched;
  }
  return matched == wanted.size();
}
