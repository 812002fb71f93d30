#pragma once
// The thread-per-connection transport that the event-driven one replaced, kept only to be measured against.

#include "backend/Service.h"

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace backend::legacy {

/// Offers a service over HTTP for as long as it lives. Requests under way are finished first.
class HttpServer {
public:
  /// Port 0 picks a free one. Throws when the address cannot be listened on.
  HttpServer(Service& service, const std::string& host, int port);
  ~HttpServer();

  int port() const { return _port; }

private:
  std::unique_ptr<httplib::Server> _server;
  int _port = 0;
  std::thread _listener;
};

namespace {

using Routing = httplib::Server::HandlerResponse;

/// A client holds a thread for as long as it keeps its connection open.
constexpr std::size_t Threads = 32;
constexpr int KeepAliveSeconds = 2;
constexpr std::size_t RequestsPerConnection = 10000;
constexpr const char* JsonType = "application/json";

Request ToRequest(const httplib::Request& http) {
  constexpr std::string_view Scheme = "Bearer ";
  const std::string authorization = http.get_header_value("Authorization");
  return {http.path.substr(PathPrefix.size()),
          authorization.starts_with(Scheme) ? authorization.substr(Scheme.size()) : "", ""};
}

void Answer(httplib::Response& http, const Response& response, const char* contentType = JsonType) {
  http.status = response.isOk() ? 200 : HttpStatus(response.error);
  http.set_content(response.isOk() ? response.body : EncodeFailure(response),
                   response.isOk() ? contentType : JsonType);
}

/// For a request whose body may be left unread. The library would take the rest for the next request, and a
/// proxy that kept the connection would hand the answer to that one to another player.
void AskToHangUp(httplib::Response& http) {
  http.set_header("Connection", "close");
}

bool HasBody(const httplib::Request& http) {
  return http.has_header("Content-Length") || http.has_header("Transfer-Encoding");
}

/// Serves downloads, and turns away everything but a JSON POST before its body is read.
Routing Screen(Service& service, const httplib::Request& http, httplib::Response& answer) {
  // The library would cut any answer into the asked ranges, or repeat it a thousand times over.
  const_cast<httplib::Request&>(http).ranges.clear();
  const bool isOurs = http.path.starts_with(PathPrefix);
  if (isOurs && http.method == "POST" && !http.is_multipart_form_data()) {
    return Routing::Unhandled;
  }
  if (isOurs && http.method == "GET" && ToRequest(http).isDownload()) {
    Answer(answer, service.Handle(ToRequest(http)), "application/octet-stream");
  } else {
    Answer(answer, {ErrorCode::UnknownOperation, "Operations are JSON, sent with POST to /v1/."});
  }
  if (HasBody(http)) {
    AskToHangUp(answer);
  }
  return Routing::Handled;
}

/// The body is measured as it arrives: a declared length says nothing of chunked or packed ones.
Response Post(Service& service, const httplib::Request& http, httplib::Response& answer,
              const httplib::ContentReader& read) {
  Request request = ToRequest(http);
  const bool isWhole = !HasBody(http) || read([&](const char* bytes, std::size_t size) {
    return request.body.append(bytes, size).size() <= MaxRequestBytes;
  });
  if (isWhole) {
    return service.Handle(request);
  }
  AskToHangUp(answer);
  if (std::max(request.body.size(), http.get_header_value<std::uint64_t>("Content-Length")) >
      MaxRequestBytes) {
    return {ErrorCode::RequestTooLarge, "The request is larger than 4 MiB."};
  }
  return {ErrorCode::InvalidRequest, "The request's body could not be read."};
}

void Configure(httplib::Server& server) {
  server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
  server.set_payload_max_length(MaxRequestBytes);
  server.set_keep_alive_timeout(KeepAliveSeconds);
  server.set_keep_alive_max_count(RequestsPerConnection);
  server.set_tcp_nodelay(true);
  // The library's default would let a second server share the port unnoticed.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
}

void Route(httplib::Server& server, Service& service) {
  server.set_pre_routing_handler([&service](const httplib::Request& http, httplib::Response& answer) {
    return Screen(service, http, answer);
  });
  server.Post(".*", [&service](const httplib::Request& http, httplib::Response& answer,
                               const httplib::ContentReader& read) {
    Answer(answer, Post(service, http, answer, read));
  });
  server.set_error_handler([](const httplib::Request&, httplib::Response& answer) {
    if (answer.body.empty()) {
      Answer(answer, {ErrorCode::InvalidRequest, "The request is not well-formed HTTP."});
      AskToHangUp(answer);
    }
  });
}

}  // namespace

inline HttpServer::HttpServer(Service& service, const std::string& host, int port)
    : _server(std::make_unique<httplib::Server>()) {
  Configure(*_server);
  Route(*_server, service);
  _port = port == 0 ? _server->bind_to_any_port(host) : port;
  if (_port < 0 || (port != 0 && !_server->bind_to_port(host, port))) {
    throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  }
  _listener = std::thread([this] { _server->listen_after_bind(); });
  // Stopping has no effect until the listener runs.
  while (!_server->is_running()) {
    std::this_thread::yield();
  }
}

inline HttpServer::~HttpServer() {
  _server->stop();
  _listener.join();
}

}  // namespace backend::legacy
