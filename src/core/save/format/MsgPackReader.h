#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/save/format/SaveFormatError.h"

/// Reads what MsgPackWriter writes, from bytes that may come from a stranger: it never reads past their
/// end, and never reports a count that they could not hold. Every failure throws SaveFormatError.
class MsgPackReader {
public:
  /// The bytes must outlive the reader and the texts that it returns.
  explicit MsgPackReader(std::string_view bytes) : _rest(bytes), _size(bytes.size()) {}

  /// Takes the next value only if it is nil.
  bool SkipNil();
  void Read(bool& value);
  void Read(std::int32_t& value);
  void Read(std::int64_t& value);
  void Read(std::uint64_t& value);
  void Read(float& value);
  void Read(double& value);
  std::string_view ReadText() { return Take(TakeHeader(0xa0, 32, 0xda, "expected text")); }
  std::size_t ReadArrayHeader() { return TakeHeader(0x90, 16, 0xdc, "expected an array"); }
  std::size_t ReadMapHeader() { return TakeHeader(0x80, 16, 0xde, "expected a map"); }

  [[noreturn]] void Fail(std::string_view reason) const;

private:
  std::string_view Take(std::size_t count);
  std::uint64_t TakeUnsigned(int byteCount);
  std::int64_t TakeSigned(std::uint8_t widestForm);
  std::uint64_t TakeBitsOf(std::uint8_t form, int byteCount);
  std::size_t TakeHeader(std::uint8_t shortForm, std::size_t shortLimit, std::uint8_t form16,
                         std::string_view complaint);

  std::string_view _rest;
  std::size_t _size;
};
