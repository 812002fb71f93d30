#pragma once

#include <string>

#include "backend/Error.h"

using ErrorCode = backend::ErrorCode;

/// The content of an answer that only says "done".
struct NoContent {};

/// The answer of a back-end operation. The content is empty on failure. An error whose code is `None`
/// means that the service answered, but had no usable data.
template <class T = NoContent>
struct ConnRes {
  bool isError = false;
  ErrorCode errorCode = ErrorCode::None;
  T content{};
  std::string errorMessage;

  static ConnRes Success(T content) { return {.content = std::move(content)}; }
  static ConnRes Failure(ErrorCode code, std::string message = "") {
    return {true, code, {}, std::move(message)};
  }

  /// As the error popup shows it, such as "AccountNotFound".
  std::string errorName() const { return backend::ErrorName(errorCode); }
  std::string errorReport() const { return errorName() + ": " + errorMessage; }

  /// The same outcome around other content.
  template <class Other>
  ConnRes<Other> With(Other other) const {
    return {isError, errorCode, std::move(other), errorMessage};
  }
};
