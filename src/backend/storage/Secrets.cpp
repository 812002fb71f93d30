/*
 * Random bytes and SHA-256 digests both leave here as text by way of ToHex, in upper case.
 */
#include "backend/storage/Secrets.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace backend {

std::string ToHex(std::span<const unsigned char> bytes, HexCase letters) {
  const std::string_view digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) {
    // The high half comes first: 0xAF picks digits 10 and 15, giving "AF" or "af".
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  // Only 1 means success; without the throw, the zero-filled buffer would be returned as if
  // random.
  if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
    throw std::runtime_error("the system has no secure random numbers");
  }
  return ToHex(random, HexCase::Upper);
}

std::string Hash(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return ToHex(digest, HexCase::Upper);
}

}  // namespace backend
