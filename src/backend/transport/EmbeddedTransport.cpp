/*
 * Requests are answered by a Service in the same process, called directly on whichever thread
 * calls Exchange.
 */
#include "backend/transport/Transport.h"

namespace backend {
namespace {

class EmbeddedTransport final : public Transport {
public:
  explicit EmbeddedTransport(ServiceOptions options) : _options(std::move(options)) {}

  Response Exchange(const Request& request) override {
    try {
      if (!_service) {
        // When construction throws, the optional stays empty and the options remain for another
        // try; once filled, it serves the later requests.
        _service.emplace(_options);
      }
    } catch (const std::exception& error) {
      _options.warn(error.what());
      return {ErrorCode::ServiceUnavailable, error.what()};
    }
    return _service->Handle(request);
  }

private:
  ServiceOptions _options;
  std::optional<Service> _service;
};

}  // namespace

std::unique_ptr<Transport> MakeEmbeddedTransport(ServiceOptions options) {
  return std::make_unique<EmbeddedTransport>(std::move(options));
}

}  // namespace backend
