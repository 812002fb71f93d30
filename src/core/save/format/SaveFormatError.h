#pragma once

#include <stdexcept>

/// Bytes or Base64 text that are not what they should be.
struct SaveFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
