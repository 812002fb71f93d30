#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace backend {

class Service;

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

}  // namespace backend
