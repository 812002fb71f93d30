#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

/// That many bytes from the system's secure source, as upper-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);

/// SHA-256 in hexadecimal. Login ids and tokens are long and random, so a fast hash protects them.
std::string Hash(std::string_view text);

}  // namespace backend
