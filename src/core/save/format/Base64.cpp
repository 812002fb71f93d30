/*
 * Converts between raw bytes and Base64 text by passing bits through a small accumulator. Both
 * directions shift new bits in at the low end and take finished groups from above the bits still
 * waiting; older bits stay higher up until a mask or a narrowing cast drops them.
 */
#include "core/save/format/Base64.h"

#include <cstdint>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string WithoutSpaceAndPadding(std::string_view text) {
  std::string digits(text);
  std::erase_if(
      digits, [](char letter) { return std::string_view(" \t\r\n").find(letter) != std::string_view::npos; });
  if (digits.size() % 4 != 0) throw SaveFormatError("Base64 text of the wrong length");
  // The length is checked before this, so two to four digits remain in the last group. A third "="
  // stays in the text and fails in Decode as a foreign character.
  for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();
  return digits;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char byte : bytes) {
    bits = bits << 8 | static_cast<std::uint8_t>(byte);
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += Alphabet[bits >> (bitCount - 6) & 63];
  }
  if (bitCount > 0) text += Alphabet[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string Base64::Decode(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char letter : WithoutSpaceAndPadding(text)) {
    const std::size_t digit = Alphabet.find(letter);
    if (digit == std::string_view::npos) throw SaveFormatError("a character that is not Base64");
    bits = bits << 6 | static_cast<std::uint32_t>(digit);
    bitCount += 6;
    // "TQ==" gives digits 19 and 16, so bits is 1232 with 12 waiting; 1232 >> 4 is 77, "M", and
    // the last 4 bits are dropped.
    if (bitCount >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
  }
  return bytes;
}
