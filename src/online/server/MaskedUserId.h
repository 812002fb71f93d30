#pragma once

#include <string>

/// The user id is the account's only credential, so everyday screens, which end up in screenshots, show just
/// enough to recognise it. The backup page shows it whole.
inline std::string MaskedUserId(std::string id) {
  constexpr size_t ShownLength = 3;
  for (size_t i = 0; i + ShownLength < id.size(); ++i) id[i] = '*';
  return id;
}
