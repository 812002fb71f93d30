#include "backend/transport/HttpServer.h"

#include "backend/Service.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr std::uint32_t MaxHeaderBytes = 16 << 10;
constexpr auto ClosingGrace = 1000ms;
/// After a failed accept, such as when the process is out of descriptors.
constexpr auto AcceptPause = 100ms;
constexpr const char* JsonType = "application/json";

using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

int FromHex(char digit) {
  if (digit >= '0' && digit <= '9') {
    return digit - '0';
  }
  digit = static_cast<char>(digit | 0x20);
  return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : -1;
}

/// The path without its query, with %XX unpacked. A broken escape stays as it is.
std::string PathOf(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] == '%' && i + 2 < target.size() && FromHex(target[i + 1]) >= 0 &&
        FromHex(target[i + 2]) >= 0) {
      path += static_cast<char>(FromHex(target[i + 1]) * 16 + FromHex(target[i + 2]));
      i += 2;
    } else {
      path += target[i];
    }
  }
  return path;
}

Request ToRequest(const HttpRequest& http, const std::string& path) {
  constexpr std::string_view Scheme = "Bearer ";
  const std::string_view authorization = http[http::field::authorization];
  return {path.substr(PathPrefix.size()),
          authorization.starts_with(Scheme) ? std::string(authorization.substr(Scheme.size())) : "", ""};
}

HttpResponse Answer(const Response& response, unsigned version, const char* contentType = JsonType) {
  HttpResponse http(static_cast<http::status>(response.isOk() ? 200 : HttpStatus(response.error)), version);
  http.set(http::field::content_type, response.isOk() ? contentType : JsonType);
  http.body() = response.isOk() ? response.body : EncodeFailure(response);
  return http;
}

/// For a refusal before the connection is served at all: written at once if it fits, else not at all.
void Refuse(tcp::socket& socket, const std::string& why) {
  const std::string body = EncodeFailure({ErrorCode::ServiceUnavailable, why});
  const std::string text =
      "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\n"
      "Connection: close\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\n\r\n" + body;
  boost::system::error_code ignored;
  socket.non_blocking(true, ignored);
  socket.write_some(asio::buffer(text), ignored);
  socket.shutdown(tcp::socket::shutdown_both, ignored);
  socket.close(ignored);
}

}  // namespace

class Session;

/// What the sockets' thread, the workers and the owner share.
struct HttpServer::State {
  State(Service& service, ServerLimits limits)
      : service(service), limits(limits), workers(static_cast<std::size_t>(std::max(limits.workers, 1))) {}

  Service& service;
  const ServerLimits limits;
  // Before the sockets' context, which may end the last sessions as it goes.
  std::mutex mutex;  ///< Guards the counts and the sessions.
  std::condition_variable changed;
  std::map<asio::ip::address, std::size_t> perAddress;
  std::map<Session*, std::weak_ptr<Session>> sessions;

  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer acceptPause{io};
  asio::thread_pool workers;
  bool isStopping = false;  ///< Touched on the sockets' thread alone.

  void Accept();
  void StopAll();
};

/// One client's connection. Everything but the service's work happens on the sockets' thread, one step at a
/// time.
class Session : public std::enable_shared_from_this<Session> {
public:
  Session(HttpServer::State& state, tcp::socket socket, asio::ip::address address)
      : _state(state), _socket(std::move(socket)), _timer(_socket.get_executor()), _address(address) {}

  ~Session() {
    const std::scoped_lock lock(_state.mutex);
    if (--_state.perAddress[_address] == 0) {
      _state.perAddress.erase(_address);
    }
    _state.sessions.erase(this);
    _state.changed.notify_all();
  }

  void Start() {
    boost::system::error_code ignored;  // A client that is gone already fails at its first read.
    _socket.set_option(tcp::no_delay(true), ignored);
    WaitForRequest();
  }

  /// Hangs up at once unless a request is being answered; that one may finish within the grace.
  void Stop() {
    if (_isBusy) {
      _mayKeep = false;
      Arm(ClosingGrace);
    } else {
      Close();
    }
  }

private:
  /// A kept connection waits here for a request's first byte, unless one came already with the last.
  void WaitForRequest() {
    if (_buffer.size() > 0) {
      ReadHeader();
      return;
    }
    Arm(_state.limits.idle);
    _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](boost::system::error_code error) {
      if (!error) {
        self->ReadHeader();
      }
    });
  }

  void ReadHeader() {
    Arm(_state.limits.header);
    _parser.emplace();
    _parser->header_limit(MaxHeaderBytes);
    _parser->body_limit(MaxRequestBytes);
    http::async_read_header(
        _socket, _buffer, *_parser,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
  }

  void OnHeader(beast::error_code error) {
    if (error) {
      Fail(error);
      return;
    }
    const HttpRequest& http = _parser->get();
    _path = PathOf(http.target());
    const bool isOurs = _path.starts_with(PathPrefix);
    const bool hasBody = http.has_content_length() || http.chunked();
    if (isOurs && http.method() == http::verb::get && ToRequest(http, _path).isDownload() && !hasBody) {
      Carry(ToRequest(http, _path), "application/octet-stream");
      return;
    }
    const std::string_view type = http[http::field::content_type];
    if (!isOurs || http.method() != http::verb::post || type.starts_with("multipart/form-data")) {
      // The body is left unread, so the connection cannot carry another request.
      _mayKeep = !hasBody;
      Send(Answer({ErrorCode::UnknownOperation, "Operations are JSON, sent with POST to /v1/."},
                  http.version()));
      return;
    }
    if (const std::string_view coding = http[http::field::content_encoding];
        !coding.empty() && !beast::iequals(coding, "identity")) {
      _mayKeep = false;
      Send(Answer({ErrorCode::InvalidRequest, "A request's body is sent unpacked."}, http.version()));
      return;
    }
    if (beast::iequals(http[http::field::expect], "100-continue")) {
      _continue.emplace(http::status::continue_, http.version());
      Arm(_state.limits.answer);
      http::async_write(_socket, *_continue,
                        [self = shared_from_this()](beast::error_code failed, std::size_t) {
                          if (failed) {
                            self->Close();
                          } else {
                            self->ReadBody();
                          }
                        });
      return;
    }
    ReadBody();
  }

  void ReadBody() {
    Arm(_state.limits.body);
    http::async_read(_socket, _buffer, *_parser,
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                       if (error) {
                         self->Fail(error);
                         return;
                       }
                       Request request = ToRequest(self->_parser->get(), self->_path);
                       request.body = std::move(self->_parser->get().body());
                       self->Carry(std::move(request), JsonType);
                     });
  }

  /// The service's work goes to a worker, so that the sockets' thread never waits for a disk or a database.
  void Carry(Request request, const char* contentType) {
    _isBusy = true;
    _timer.cancel();
    ++_generation;
    asio::post(_state.workers, [self = shared_from_this(), request = std::move(request), contentType] {
      Response response = self->_state.service.Handle(request);
      asio::post(self->_socket.get_executor(), [self, response = std::move(response), contentType] {
        self->Send(Answer(response, self->_parser->get().version(), contentType));
      });
    });
  }

  void Send(HttpResponse response) {
    const HttpRequest& http = _parser->get();
    response.keep_alive(_mayKeep && http.keep_alive() && !_state.isStopping);
    response.prepare_payload();
    _isBusy = true;
    _response.emplace(std::move(response));
    Arm(_state.limits.answer);
    http::async_write(_socket, *_response, [self = shared_from_this()](beast::error_code error, std::size_t) {
      self->OnSent(error);
    });
  }

  void OnSent(beast::error_code error) {
    _isBusy = false;
    const bool mayGoOn = !error && _response->keep_alive() && _mayKeep && !_state.isStopping;
    _response.reset();
    _parser.reset();
    if (mayGoOn) {
      WaitForRequest();
    } else if (error) {
      Close();
    } else {
      Linger();
    }
  }

  /// Reads away what the client still sends, for a moment, so that a client that is still sending a body
  /// reads the answer rather than a reset.
  void Linger() {
    boost::system::error_code ignored;
    _socket.shutdown(tcp::socket::shutdown_send, ignored);
    if (_state.isStopping) {
      Close();
      return;
    }
    Arm(ClosingGrace);
    Drain();
  }

  void Drain() {
    _socket.async_read_some(asio::buffer(_scratch),
                            [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                              if (error) {
                                self->Close();
                              } else {
                                self->Drain();
                              }
                            });
  }

  /// A request that is not well-formed, too large or too slow.
  void Fail(beast::error_code error) {
    if (error == http::error::end_of_stream || error == asio::error::operation_aborted ||
        !_socket.is_open() || _state.isStopping) {
      Close();
      return;
    }
    _mayKeep = false;
    if (error == http::error::body_limit) {
      Send(Answer({ErrorCode::RequestTooLarge, "The request is larger than 4 MiB."}, 11));
    } else if (error == http::error::header_limit) {
      Send(Answer({ErrorCode::InvalidRequest, "The request's header is larger than 16 KiB."}, 11));
    } else if (error.category() == http::make_error_code(http::error::bad_target).category() &&
               error != http::error::partial_message) {
      Send(Answer({ErrorCode::InvalidRequest, "The request is not well-formed HTTP."}, 11));
    } else {
      Close();
    }
  }

  /// Hangs up when the time runs out, unless another step has armed the timer since.
  void Arm(std::chrono::milliseconds patience) {
    _timer.expires_after(patience);
    _timer.async_wait(
        [self = shared_from_this(), generation = ++_generation](boost::system::error_code error) {
          if (!error && generation == self->_generation) {
            self->Close();
          }
        });
  }

  void Close() {
    boost::system::error_code ignored;
    _timer.cancel();
    if (_socket.is_open()) {
      _socket.shutdown(tcp::socket::shutdown_both, ignored);
      _socket.close(ignored);
    }
  }

  HttpServer::State& _state;
  tcp::socket _socket;
  asio::steady_timer _timer;
  asio::ip::address _address;
  std::uint64_t _generation = 0;
  beast::flat_buffer _buffer{MaxHeaderBytes};
  std::optional<http::request_parser<http::string_body>> _parser;
  std::optional<HttpResponse> _response;
  std::optional<http::response<http::empty_body>> _continue;
  std::string _path;
  std::array<char, 16 << 10> _scratch{};
  bool _isBusy = false;
  bool _mayKeep = true;
};

void HttpServer::State::Accept() {
  acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (isStopping) {
      return;
    }
    if (error) {
      acceptPause.expires_after(AcceptPause);
      acceptPause.async_wait([this](boost::system::error_code paused) {
        if (!paused) {
          Accept();
        }
      });
      return;
    }
    boost::system::error_code unknown;
    const asio::ip::address address = socket.remote_endpoint(unknown).address();
    std::shared_ptr<Session> session;
    {
      const std::scoped_lock lock(mutex);
      if (sessions.size() >= limits.connections) {
        Refuse(socket, "The server has as many connections as it takes.");
      } else if (perAddress[address] >= limits.connectionsPerAddress) {
        Refuse(socket, "Your address has as many connections as the server takes from one.");
      } else {
        ++perAddress[address];
        session = std::make_shared<Session>(*this, std::move(socket), address);
        sessions.emplace(session.get(), session);
      }
      if (perAddress[address] == 0) {
        perAddress.erase(address);
      }
    }
    if (session) {
      session->Start();
    }
    Accept();
  });
}

void HttpServer::State::StopAll() {
  isStopping = true;
  boost::system::error_code ignored;
  acceptor.close(ignored);
  acceptPause.cancel();
  std::vector<std::shared_ptr<Session>> open;
  {
    const std::scoped_lock lock(mutex);
    for (const auto& [key, session] : sessions) {
      if (auto alive = session.lock()) {
        open.push_back(std::move(alive));
      }
    }
  }
  for (const auto& session : open) {
    session->Stop();
  }
}

HttpServer::HttpServer(Service& service, const std::string& host, int port, ServerLimits limits)
    : _state(std::make_shared<State>(service, limits)) {
  boost::system::error_code error;
  const tcp::endpoint endpoint(asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host, error),
                               static_cast<unsigned short>(port));
  if (!error) {
    _state->acceptor.open(endpoint.protocol(), error);
  }
  if (!error) {
    // Lets a restarted server take its port back at once; a second one running still finds it taken.
    _state->acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    _state->acceptor.bind(endpoint, error);
  }
  if (!error) {
    _state->acceptor.listen(asio::socket_base::max_listen_connections, error);
  }
  if (error) {
    throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                             error.message());
  }
  _port = _state->acceptor.local_endpoint().port();
  _state->Accept();
  _thread = std::thread([state = _state.get()] {
    // Nothing in a step throws but running out of memory, which one client's step may meet; the rest go on.
    while (true) {
      try {
        state->io.run();
        return;
      } catch (const std::exception&) {
      }
    }
  });
}

HttpServer::~HttpServer() {
  std::promise<void> stopping;
  asio::post(_state->io, [state = _state.get(), &stopping] {
    state->StopAll();
    stopping.set_value();
  });
  stopping.get_future().wait();
  // Past their second, what is still running waits on the database, perhaps for a lock that a stuck client of
  // the database holds. It is cut short until it has ended, as a request may begin its next statement
  // meanwhile.
  std::mutex joining;
  std::condition_variable joined;
  bool isJoined = false;
  std::thread interrupting([this, &joining, &joined, &isJoined] {
    std::unique_lock lock(joining);
    if (joined.wait_for(lock, ClosingGrace, [&isJoined] { return isJoined; })) return;
    do {
      _state->service.Interrupt();
    } while (!joined.wait_for(lock, 50ms, [&isJoined] { return isJoined; }));
  });
  {
    std::unique_lock lock(_state->mutex);
    _state->changed.wait_for(lock, ClosingGrace + 200ms, [this] { return _state->sessions.empty(); });
  }
  _state->io.stop();
  _thread.join();
  _state->workers.join();
  {
    const std::scoped_lock lock(joining);
    isJoined = true;
  }
  joined.notify_one();
  interrupting.join();
}

}  // namespace backend
