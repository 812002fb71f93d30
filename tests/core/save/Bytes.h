#pragma once

#include <string>
#include <string_view>

/// The bytes of a hand-written listing: hexadecimal pairs, and text in single quotes, as in "81 a1'w' 00".
inline std::string Bytes(std::string_view listing) {
  std::string bytes;
  bool isText = false;
  for (size_t i = 0; i < listing.size(); ++i) {
    if (listing[i] == '\'') {
      isText = !isText;
    } else if (isText) {
      bytes += listing[i];
    } else if (listing[i] != ' ') {
      bytes += static_cast<char>(std::stoi(std::string(listing.substr(i++, 2)), nullptr, 16));
    }
  }
  return bytes;
}
