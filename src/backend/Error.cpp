/*
 * Keeps one table that ties each error code except None to its name and HTTP status, and answers
 * lookups in both directions from it. ErrorName and HttpStatus go through Describe, which falls
 * back to the first entry, while ParseErrorCode scans the table itself and reports unmatched text
 * as no value.
 */
#include "backend/Error.h"

#include <algorithm>

namespace backend {
namespace {

struct ErrorInfo {
  ErrorCode code;
  std::string_view name;
  int httpStatus;
};

// Unknown must stay first, since Describe returns Errors[0] for a code it cannot find.
constexpr ErrorInfo Errors[] = {
    {ErrorCode::Unknown, "Unknown", 500},
    {ErrorCode::ConnectionError, "ConnectionError", 502},
    {ErrorCode::Timeout, "Timeout", 504},
    {ErrorCode::NotConfigured, "NotConfigured", 503},
    {ErrorCode::BadCertificate, "BadCertificate", 502},
    {ErrorCode::InvalidRequest, "InvalidRequest", 400},
    {ErrorCode::RequestTooLarge, "RequestTooLarge", 413},
    {ErrorCode::UnknownOperation, "UnknownOperation", 404},
    {ErrorCode::NotAuthenticated, "NotAuthenticated", 401},
    {ErrorCode::NotAuthorized, "NotAuthorized", 403},
    {ErrorCode::LimitExceeded, "LimitExceeded", 409},
    {ErrorCode::AccountNotFound, "AccountNotFound", 404},
    {ErrorCode::Blocked, "Blocked", 403},
    {ErrorCode::ItemNotFound, "ItemNotFound", 404},
    {ErrorCode::InsufficientFunds, "InsufficientFunds", 409},
    {ErrorCode::ContentNotFound, "ContentNotFound", 404},
    {ErrorCode::InternalError, "InternalError", 500},
    {ErrorCode::ServiceUnavailable, "ServiceUnavailable", 503},
};

/// A code from a newer server reads as the first entry, Unknown.
const ErrorInfo& Describe(ErrorCode code) {
  const auto* info = std::ranges::find(Errors, code, &ErrorInfo::code);
  return info != std::end(Errors) ? *info : Errors[0];
}

}  // namespace

std::string ErrorName(ErrorCode code) {
  // None has no entry, so without this test it would read as Unknown.
  return code == ErrorCode::None ? "None" : std::string(Describe(code).name);
}

std::optional<ErrorCode> ParseErrorCode(std::string_view nameOrNumber) {
  for (const ErrorInfo& info : Errors) {
    // Both "AccountNotFound" and "20" give AccountNotFound; "None" and "0" match nothing.
    if (info.name == nameOrNumber || std::to_string(static_cast<int>(info.code)) == nameOrNumber) {
      return info.code;
    }
  }
  return std::nullopt;
}

int HttpStatus(ErrorCode code) {
  return Describe(code).httpStatus;
}

}  // namespace backend
