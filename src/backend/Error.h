#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

/// Why a request failed. The numbers travel over the wire, so they never change.
enum class ErrorCode : std::int32_t {
  None = 0,
  Unknown = 1,
  ConnectionError = 2,
  Timeout = 3,
  NotConfigured = 4,
  BadCertificate = 5,
  InvalidRequest = 10,
  RequestTooLarge = 11,
  UnknownOperation = 12,
  NotAuthenticated = 13,
  NotAuthorized = 14,
  LimitExceeded = 15,
  AccountNotFound = 20,
  Blocked = 21,
  ItemNotFound = 22,
  InsufficientFunds = 23,
  ContentNotFound = 24,
  InternalError = 30,
  ServiceUnavailable = 31,
};

std::string ErrorName(ErrorCode code);
std::optional<ErrorCode> ParseErrorCode(std::string_view nameOrNumber);
int HttpStatus(ErrorCode code);

/// Ends an operation with an error answer; whatever it had changed is rolled back.
class ServiceError : public std::runtime_error {
public:
  ServiceError(ErrorCode code, const std::string& message) : runtime_error(message), _code(code) {}

  ErrorCode code() const { return _code; }

private:
  ErrorCode _code;
};

}  // namespace backend
