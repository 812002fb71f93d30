#pragma once

#include <string>
#include <string_view>

/// Strings are UTF-8 everywhere. Malformed bytes read as U+FFFD.
namespace Utf {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);

int Utf16Length(std::string_view text);
/// The longest start of `text` that fits in so many UTF-16 units without splitting a character.
std::string TruncateUtf16(std::string_view text, int units);
/// A character that Shift_JIS lacks counts as one byte for each of its UTF-16 units.
int ShiftJisLength(std::string_view text);

}  // namespace Utf
