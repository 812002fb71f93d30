/*
 * Appends values to one growing buffer as a form byte followed by big-endian payload. Integers of
 * 32 bits and unsigned ones shrink to the shortest form of their family, while signed 64-bit ones
 * keep their full width. The forms must stay in step with the ranges that MsgPackReader accepts
 * for the same type.
 */
#include "core/save/format/MsgPackWriter.h"

#include <bit>
#include <utility>

void MsgPackWriter::Write(std::int32_t value) {
  // The cast wraps negatives into the one-byte forms: -1 becomes 0xff and -32 becomes 0xe0.
  if (value >= -32 && value <= 127) return Put(static_cast<std::uint8_t>(value));
  if (std::in_range<std::int8_t>(value)) return PutNumber(0xd0, value, 1);
  if (std::in_range<std::int16_t>(value)) return PutNumber(0xd1, value, 2);
  PutNumber(0xd2, value, 4);
}

void MsgPackWriter::Write(std::int64_t value) {
  // Nine bytes even for zero.
  PutNumber(0xd3, value, 8);
}

void MsgPackWriter::Write(std::uint64_t value) {
  if (value <= 127) return Put(static_cast<std::uint8_t>(value));
  if (std::in_range<std::uint8_t>(value)) return PutNumber(0xcc, value, 1);
  if (std::in_range<std::uint16_t>(value)) return PutNumber(0xcd, value, 2);
  if (std::in_range<std::uint32_t>(value)) return PutNumber(0xce, value, 4);
  PutNumber(0xcf, value, 8);
}

void MsgPackWriter::Write(float value) {
  PutNumber(0xca, std::bit_cast<std::uint32_t>(value), 4);
}

void MsgPackWriter::Write(double value) {
  PutNumber(0xcb, std::bit_cast<std::uint64_t>(value), 8);
}

void MsgPackWriter::WriteText(std::string_view text) {
  PutHeader(text.size(), 0xa0, 32, 0xda);
  _bytes += text;
}

void MsgPackWriter::PutNumber(std::uint8_t form, std::uint64_t bits, int byteCount) {
  Put(form);
  // A negative value arrives sign-extended to 64 bits, and only its low bytes go out: -200 in two
  // bytes is 0xff 0x38.
  for (int byte = byteCount - 1; byte >= 0; --byte) Put(static_cast<std::uint8_t>(bits >> 8 * byte));
}

void MsgPackWriter::PutHeader(std::size_t count, std::uint8_t shortForm, std::size_t shortLimit,
                              std::uint8_t form16) {
  // The short form's low bits are zero below shortLimit, so OR adds the count: an array of 3 is
  // 0x93.
  if (count < shortLimit) return Put(static_cast<std::uint8_t>(shortForm | count));
  if (std::in_range<std::uint16_t>(count)) return PutNumber(form16, count, 2);
  PutNumber(form16 + 1, count, 4);
}
