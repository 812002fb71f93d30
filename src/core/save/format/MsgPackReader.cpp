/*
 * Decodes MessagePack values from the front of a shrinking view. A read takes one form byte,
 * checks it against the forms allowed for the requested type, then takes the big-endian payload
 * that the form announces. Apart from the nil test, bytes leave the view through Take, which holds
 * the bounds check. Since the form byte is consumed before it is judged, a failed read leaves the
 * reader past it and cannot be retried.
 */
#include "core/save/format/MsgPackReader.h"

#include <fmt/format.h>

#include <bit>

bool MsgPackReader::SkipNil() {
  if (!_rest.starts_with('\xc0')) return false;
  _rest.remove_prefix(1);
  return true;
}

void MsgPackReader::Read(bool& value) {
  const std::uint64_t form = TakeUnsigned(1);
  if (form != 0xc2 && form != 0xc3) Fail("expected a boolean");
  value = form == 0xc3;
}

void MsgPackReader::Read(std::int32_t& value) {
  // The widest form let through is 0xd2, four bytes, so the cast loses nothing.
  value = static_cast<std::int32_t>(TakeSigned(0xd2));
}

void MsgPackReader::Read(std::int64_t& value) {
  value = TakeSigned(0xd3);
}

void MsgPackReader::Read(std::uint64_t& value) {
  const std::uint64_t form = TakeUnsigned(1);
  if (form > 0x7f && (form < 0xcc || form > 0xcf)) Fail("expected an unsigned integer");
  // Forms 0xcc to 0xcf carry 1, 2, 4 and 8 bytes: 0xcd gives 1 << 1, two bytes. A form up to 0x7f
  // is itself the value.
  value = form <= 0x7f ? form : TakeUnsigned(1 << (form - 0xcc));
}

void MsgPackReader::Read(float& value) {
  value = std::bit_cast<float>(static_cast<std::uint32_t>(TakeBitsOf(0xca, 4)));
}

void MsgPackReader::Read(double& value) {
  value = std::bit_cast<double>(TakeBitsOf(0xcb, 8));
}

void MsgPackReader::Fail(std::string_view reason) const {
  // The position is that of the first unread byte, so a wrong form at byte 0 is reported at byte
  // 1.
  throw SaveFormatError(fmt::format("{} at byte {}", reason, _size - _rest.size()));
}

std::string_view MsgPackReader::Take(std::size_t count) {
  if (count > _rest.size()) Fail("the data ends early");
  const std::string_view taken = _rest.substr(0, count);
  _rest.remove_prefix(count);
  return taken;
}

std::uint64_t MsgPackReader::TakeUnsigned(int byteCount) {
  std::uint64_t bits = 0;
  for (const char byte : Take(byteCount)) bits = bits << 8 | static_cast<std::uint8_t>(byte);
  return bits;
}

std::int64_t MsgPackReader::TakeSigned(std::uint8_t widestForm) {
  const std::uint64_t form = TakeUnsigned(1);
  // One-byte integers: as a signed byte, 0x7f is 127, 0xe0 is -32 and 0xff is -1.
  if (form <= 0x7f || form >= 0xe0) return static_cast<std::int8_t>(form);
  if (form < 0xd0 || form > widestForm) Fail("expected an integer");
  const int byteCount = 1 << (form - 0xd0);
  const int unusedBits = 64 - 8 * byteCount;
  // Moves the payload's sign bit to the top, then shifts back arithmetically to spread it. For the
  // single byte 0x80, unusedBits is 56 and the result is -128.
  return static_cast<std::int64_t>(TakeUnsigned(byteCount) << unusedBits) >> unusedBits;
}

std::uint64_t MsgPackReader::TakeBitsOf(std::uint8_t form, int byteCount) {
  if (TakeUnsigned(1) != form) Fail("expected a real number");
  return TakeUnsigned(byteCount);
}

std::size_t MsgPackReader::TakeHeader(std::uint8_t shortForm, std::size_t shortLimit, std::uint8_t form16,
                                      std::string_view complaint) {
  const std::uint64_t form = TakeUnsigned(1);
  const bool isShort = form >= shortForm && form < shortForm + shortLimit;
  if (!isShort && form != form16 && form != form16 + 1u) Fail(complaint);
  const std::uint64_t count = isShort ? form - shortForm : TakeUnsigned(form == form16 ? 2 : 4);
  // An item takes at least one byte, so a larger count cannot be honest. Refusing it here keeps
  // callers from looping or allocating on a forged number.
  if (count > _rest.size()) Fail("a count exceeds the bytes left");
  return count;
}
