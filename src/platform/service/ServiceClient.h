#pragma once

#include "engine/base/Json.h"
#include "platform/Platform.h"
#include "platform/service/Answers.h"
#include "platform/service/ConnRes.h"

namespace backend {
class Connection;
}

namespace platform {

/// The game's line to the service, under one login. Every call gets exactly one answer, on the main
/// thread, a frame later at the soonest. A call that has begun is carried out even if its caller ends.
class ServiceClient : public Component {
public:
  /// Names the game to the service; without it nobody logs in.
  std::string titleId = "vorlapet";

  /// Without an address the service runs inside the game, with its database in the data folder. Under a
  /// virtual clock it tells that time, and every answer comes on the next frame. Throws for a bad address.
  /// The embedded service adds the neighbourhood at its first start when asked to.
  explicit ServiceClient(const std::string& serverUrl, bool addsNeighbours = true);
  ~ServiceClient() override;

  bool isLoggedIn() const { return !_token.empty(); }
  /// A failure leaves the earlier login in place.
  Routine<ConnRes<LoginAnswer>> Login(std::string customId, bool createAccount);

  /// For going back to an earlier login. A secret: not for the log.
  const std::string& token() const { return _token; }
  void SetToken(std::string token) { _token = std::move(token); }

  template <class Answer = NoContent>
  Routine<ConnRes<Answer>> Call(std::string operation, Json arguments = Json::object());
  /// The bytes behind an address that "content/url" gave.
  Routine<ConnRes<std::string>> Download(std::string url);

  /// The next call of the operation fails. Throws std::invalid_argument for an unknown operation or code.
  void FailNext(const std::string& operation, const std::string& code);

  void OnFrame() override;

private:
  struct Warnings;

  Routine<ConnRes<std::string>> Exchange(std::string operation, std::string body);
  template <class Answer>
  static ConnRes<Answer> Decode(const ConnRes<std::string>& raw);

  std::shared_ptr<Warnings> _warnings;
  std::unique_ptr<backend::Connection> _connection;
  std::string _token;
};

template <class Answer>
Routine<ConnRes<Answer>> ServiceClient::Call(std::string operation, Json arguments) {
  std::string body = arguments.dump(-1, ' ', false, Json::error_handler_t::replace);
  co_return Decode<Answer>(co_await Exchange(std::move(operation), std::move(body)));
}

template <class Answer>
ConnRes<Answer> ServiceClient::Decode(const ConnRes<std::string>& raw) try {
  if constexpr (!std::same_as<Answer, NoContent>) {
    if (!raw.isError) return ConnRes<Answer>::Success(JsonValue<Answer>(Json::parse(raw.content)));
  }
  return raw.With(Answer{});
} catch (const std::exception&) {
  // The parser's own message would quote the answer, which may hold a token.
  return ConnRes<Answer>::Failure(ErrorCode::Unknown, "The service's answer could not be read.");
}

inline ServiceClient& Service() {
  return Get<ServiceClient>();
}

}  // namespace platform
