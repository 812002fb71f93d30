#pragma once

#include <string>
#include <string_view>

// Widths are those of Shift_JIS on Windows: ASCII and half-width katakana count 1, every other UTF-16 unit 2.
bool IsChar2Byte(char32_t letter);
int GetByteCount(std::string_view text);
/// The longest start of the text that is no wider than `byteCount`; the whole text if it fits.
std::string SubstringInByte(std::string_view text, int byteCount);

/// Drops all Unicode white space, the ideographic space included.
std::string RemoveWhitespace(std::string_view text);
/// Whether the pattern's characters occur in the text in order, not necessarily side by side.
bool IsSubsequence(std::string_view pattern, std::string_view text);
