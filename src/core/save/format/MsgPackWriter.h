#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Writes single values in the older MessagePack forms that save files use: no str8, bin or ext, and a
/// form family that follows the value's type, not its size.
class MsgPackWriter {
public:
  void WriteNil() { Put(0xc0); }
  void Write(bool value) { Put(value ? 0xc3 : 0xc2); }
  void Write(std::int32_t value);
  void Write(std::int64_t value);
  void Write(std::uint64_t value);
  void Write(float value);
  void Write(double value);
  void WriteText(std::string_view text);
  void WriteArrayHeader(std::size_t count) { PutHeader(count, 0x90, 16, 0xdc); }
  void WriteMapHeader(std::size_t count) { PutHeader(count, 0x80, 16, 0xde); }

  std::string TakeBytes() { return std::move(_bytes); }

private:
  void Put(std::uint8_t byte) { _bytes.push_back(static_cast<char>(byte)); }
  void PutNumber(std::uint8_t form, std::uint64_t bits, int byteCount);
  /// The 32-bit form always follows the 16-bit one.
  void PutHeader(std::size_t count, std::uint8_t shortForm, std::size_t shortLimit, std::uint8_t form16);

  std::string _bytes;
};
