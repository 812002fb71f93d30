#pragma once

#include "backend/Protocol.h"
#include "backend/Service.h"

#include <memory>
#include <string>

namespace backend {

/// A way to a service. Exchange blocks until there is an answer or a failure, and never throws.
class Transport {
public:
  virtual ~Transport() = default;

  virtual Response Exchange(const Request& request) = 0;
  /// Cuts a running Exchange short, from another thread.
  virtual void Interrupt() {}
};

/// A service inside this process. It is opened by the first request, and by the next if that fails.
std::unique_ptr<Transport> MakeEmbeddedTransport(ServiceOptions options);

/// A server at "http[s]://host[:port][/path]". Throws std::invalid_argument for any other text.
std::unique_ptr<Transport> MakeHttpTransport(const std::string& url);

}  // namespace backend
