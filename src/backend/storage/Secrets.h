#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace backend {

enum class HexCase { Lower, Upper };

/// Two hexadecimal digits a byte. The case is part of what is stored or compared: ids and hashes are upper
/// case, signatures lower.
std::string ToHex(std::span<const unsigned char> bytes, HexCase letters);

/// That many bytes from the system's secure source, as upper-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);

/// SHA-256 in hexadecimal. Login ids and tokens are long and random, so a fast hash protects them.
std::string Hash(std::string_view text);

}  // namespace backend
