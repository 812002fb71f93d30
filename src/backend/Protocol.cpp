#include "backend/Protocol.h"

#include "backend/Arguments.h"

namespace backend {

std::string EncodeFailure(const Response& failure) {
  return ToText({{"code", static_cast<int>(failure.error)},
                 {"name", ErrorName(failure.error)},
                 {"message", failure.body}});
}

Response DecodeFailure(int httpStatus, const std::string& body) {
  const Json json = Json::parse(body, nullptr, false);
  if (json.contains("name") && json["name"].is_string() && json.contains("message") &&
      json["message"].is_string()) {
    return {ParseErrorCode(json["name"].get<std::string>()).value_or(ErrorCode::Unknown), json["message"]};
  }
  // Something between us and the service answered: a proxy, or another program on that port.
  return {httpStatus >= 500 ? ErrorCode::ServiceUnavailable : ErrorCode::Unknown,
          "The server answered with HTTP status " + std::to_string(httpStatus) + "."};
}

}  // namespace backend
