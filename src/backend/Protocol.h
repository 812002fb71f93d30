#pragma once

#include "backend/Error.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

constexpr std::string_view PathPrefix = "/v1/";
/// Operations under this name are downloads: the rest is a content key and the answer is the file.
constexpr std::string_view FilesOperation = "files/";
constexpr std::size_t MaxRequestBytes = 4 << 20;

/// One call to the service, the same whether it crosses a network or not.
struct Request {
  std::string operation;  ///< The path after "/v1/", such as "data/write".
  std::string token;
  std::string body;  ///< A JSON object; may be empty when there are no arguments.

  bool isDownload() const { return operation.starts_with(FilesOperation); }
};

/// The answer to a request. A failure always has a non-zero code and a message.
struct Response {
  ErrorCode error = ErrorCode::None;
  std::string body;  ///< JSON or a file's bytes on success, the message on failure.

  bool isOk() const { return error == ErrorCode::None; }
};

/// The JSON object that stands for a failure over HTTP, and its way back.
std::string EncodeFailure(const Response& failure);
Response DecodeFailure(int httpStatus, const std::string& body);

}  // namespace backend
