#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace backend {

class Service;

/// What one client may take of a server. A connection that waits costs a socket and some 18 kB, never a
/// thread, so these bound what a crowd of slow or idle clients can hold.
struct ServerLimits {
  std::size_t connections = 10000;
  /// Behind a load balancer every connection comes from its address: raise this there.
  std::size_t connectionsPerAddress = 256;
  /// How long a kept connection may wait for its next request.
  std::chrono::milliseconds idle{30000};
  /// From a request's first byte to the end of its header.
  std::chrono::milliseconds header{10000};
  /// For the body, from the end of the header.
  std::chrono::milliseconds body{60000};
  /// For the client to take the answer.
  std::chrono::milliseconds answer{30000};
  /// Threads that carry out requests; the sockets all share one more.
  int workers = 8;
};

/// Offers a service over HTTP/1.1 for as long as it lives. Requests on one connection are answered in order,
/// pipelined or not. Stopping lets the requests under way be answered, for a second at most, and then
/// interrupts the service, which takes no more requests after it.
class HttpServer {
public:
  /// Port 0 picks a free one. Throws when the address cannot be listened on.
  HttpServer(Service& service, const std::string& host, int port, ServerLimits limits = {});
  ~HttpServer();

  int port() const { return _port; }

  struct State;

private:
  std::shared_ptr<State> _state;
  int _port = 0;
  std::thread _thread;
};

}  // namespace backend
