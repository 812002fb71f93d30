/*
 * Each Exchange becomes one blocking HTTP request on a client that is kept between calls, so that
 * requests in quick succession can share a connection. Compose builds the request and gathers the
 * answer's bytes, while Describe turns a failure to get any answer into an error code.
 * MakeHttpTransport checks the address and splits it before a client exists.
 */
#include "backend/transport/Transport.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <regex>

namespace backend {
namespace {

using namespace std::chrono_literals;

constexpr auto ConnectTimeout = 3s;
constexpr auto SilenceTimeout = 6s;
/// Shorter than the server's patience, so that it never hangs up just as a request sets out.
constexpr auto MaxIdleTime = 1s;
constexpr std::size_t MaxAnswerBytes = 64 << 20;

class HttpTransport final : public Transport {
public:
  HttpTransport(const std::string& origin, std::string basePath)
      : _client(origin), _basePath(std::move(basePath)) {
    std::signal(SIGPIPE, SIG_IGN);  // A server that hangs up must not end the game.
    _client.set_connection_timeout(ConnectTimeout);
    _client.set_read_timeout(SilenceTimeout);
    _client.set_write_timeout(SilenceTimeout);
    _client.set_keep_alive(true);
    _client.set_tcp_nodelay(true);
  }

  Response Exchange(const Request& request) override {
    // Refused before anything is sent, so an oversized body costs no traffic.
    if (request.body.size() > MaxRequestBytes) {
      return {ErrorCode::RequestTooLarge, "The request is larger than 4 MiB."};
    }
    if (std::chrono::steady_clock::now() - _lastUse > MaxIdleTime) {
      // Drops the kept connection, so that the send below opens a new one.
      _client.stop();
    }
    std::string body;
    const httplib::Result result = _client.send(Compose(request, body));
    _lastUse = std::chrono::steady_clock::now();
    if (!result) {
      return Describe(result.error());
    }
    // Any status but 200 counts as a failure, whose details are decoded from the body.
    return result->status == 200 ? Response{ErrorCode::None, std::move(body)}
                                 : DecodeFailure(result->status, body);
  }

  void Interrupt() override { _client.stop(); }

private:
  Response Describe(httplib::Error error) const {
    if (error != httplib::Error::SSLServerVerification) {
      return {ErrorCode::ConnectionError, "The server did not answer (" + httplib::to_string(error) + ")."};
    }
    // The name is checked last, so a refused certificate whose chain is sound is somebody else's.
    const long chain = _client.get_openssl_verify_result();
    // With a sound chain the verify result is X509_V_OK, whose own text would tell the player
    // nothing about the refusal.
    const std::string reason =
        chain == X509_V_OK ? "it is for another host" : X509_verify_cert_error_string(chain);
    return {ErrorCode::BadCertificate, "The server's certificate was refused: " + reason + "."};
  }

  httplib::Request Compose(const Request& request, std::string& answer) const {
    httplib::Request http;
    http.method = request.isDownload() ? "GET" : "POST";
    http.path = _basePath + std::string(PathPrefix) + request.operation;
    if (!request.token.empty()) {
      http.set_header("Authorization", "Bearer " + request.token);
    }
    if (!request.isDownload()) {
      http.set_header("Content-Type", "application/json");
      http.body = request.body;
    }
    // The receiver takes the bytes in place of the result's own body, which is why Exchange reads
    // its local string. That string must outlive the send. Returning false once the total passes
    // 64 MiB cancels the request, and Exchange then reports a ConnectionError.
    http.content_receiver = [&answer](const char* bytes, std::size_t size, std::uint64_t, std::uint64_t) {
      return answer.append(bytes, size).size() <= MaxAnswerBytes;
    };
    return http;
  }

  httplib::Client _client;
  std::string _basePath;
  std::chrono::steady_clock::time_point _lastUse;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(const std::string& url) {
  // The first group is scheme, host and port, the second the path without a closing slash:
  // "host:8443/game/" after the scheme gives a base path of "/game", and a bare host gives an
  // empty one. The whole text must match, so a query or a user name is refused.
  static const std::regex Address(
      R"((https?://(?:[A-Za-z0-9._-]+|\[[0-9A-Fa-f:]+\])(?::\d{1,5})?)((?:/[\w.~-]+)*)/?)");
  std::smatch parts;
  if (!std::regex_match(url, parts, Address)) {
    throw std::invalid_argument("a server address looks like http://host:port or https://host, not \"" + url +
                                "\"");
  }
  return std::make_unique<HttpTransport>(parts[1], parts[2]);
}

}  // namespace backend
