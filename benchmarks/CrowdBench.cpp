// The service under crowds, slow clients and hostile ones, on loopback alone, each run bounded in count and
// time. Where it makes sense, the transport that the event-driven one replaced is measured in the same run.
#include "../tests/backend/TestServer.h"
#include "backend/Arguments.h"
#include "backend/transport/HttpServer.h"
#include "backend/transport/Transport.h"
#include "support/LegacyHttpServer.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>

namespace backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Connections or games in each crowd. The load tests divide these by `CrowdAddresses`, so each
// address carries 125 of them.
constexpr int Crowd = 1000;
/// The crowd comes from several loopback addresses, as players do, so that no cap per address is what is
/// measured.
constexpr int CrowdAddresses = 8;
/// The game gives up on an answer after this long.
constexpr auto Patience = 6s;
// The two bytes that `Content-Length` announces are the `{}` at the end, so a change to the body
// must change the number too.
constexpr std::string_view TimeRequest =
    "POST /v1/time HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";

// With `Server`, both ends of each connection live in this process, so a crowd of 1,000 takes over
// 2,000 descriptors, more than a common soft limit of 1,024. Raising the soft limit as far as the
// hard one needs no privilege.
void RaiseDescriptorLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

/// A connection from 127.0.0.N, or -1.
int Connect(int port, int from) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET};
  inet_pton(AF_INET, ("127.0.0." + std::to_string(from)).c_str(), &address.sin_addr);
  // The port is still zero here, so the system picks a free one and only the source address is
  // fixed. The same struct is then filled again with the destination.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // Set only after `connect`, which therefore waits until the connection stands or fails.
  // `ReadAnswers` relies on it: its loop ends when `recv` would block.
  fcntl(fd, F_SETFL, O_NONBLOCK);
  return fd;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) {
    return 0;
  }
  std::ranges::sort(values);
  return values[std::min(values.size() - 1,
                         static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// Either transport, serving one world.
class Server {
public:
  Server(bool isLegacy, bool onDatabaseServer = false) : _world(onDatabaseServer) {
    // Comes before either transport opens its first socket.
    RaiseDescriptorLimit();
    if (isLegacy) {
      _legacy.emplace(_service, "127.0.0.1", 0);
    } else {
      _current.emplace(_service, "127.0.0.1", 0);
    }
  }

  int port() const { return _legacy ? _legacy->port() : _current->port(); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port()); }

private:
  // The order of these members matters: the service is built on the world, and the transport on
  // the service. They are destroyed in reverse, so the transport goes first, while what it calls
  // still exists.
  testing::World _world;
  Service _service{{_world.database(), _world.content()}};
  // Exactly one of the two transports is filled, by the constructor, and `port` asks whichever it
  // is.
  std::optional<legacy::HttpServer> _legacy;
  std::optional<HttpServer> _current;
};

/// Connections that sit idle, or send one byte of a header a second; those that the server closes are opened
/// again, as an attacker would.
class Loiterers {
public:
  Loiterers(int port, bool isTrickling) : _port(port), _isTrickling(isTrickling) {
    // The whole crowd is connected before the thread starts. From then until the destructor has
    // joined it, that thread alone touches `_sockets`, which is why no lock is needed.
    for (int i = 0; i < Crowd; ++i) {
      _sockets.push_back(Open(i));
    }
    _thread = std::thread([this] { Loiter(); });
  }
  ~Loiterers() {
    // The flag must be set before the join, or `Loiter` would never return. The sockets are closed
    // only after it, so that the thread cannot use or replace one that is being closed.
    _isDone = true;
    _thread.join();
    for (const int fd : _sockets) {
      close(fd);
    }
  }

private:
  int Open(int i) const {
    const int fd = Connect(_port, 2 + i % CrowdAddresses);
    if (fd >= 0 && _isTrickling) {
      // The 26 bytes stop inside a header's name. Each later `a` only makes that name longer, so
      // the request never reaches its end.
      send(fd, "POST /v1/time HTTP/1.1\r\nX-", 26, MSG_NOSIGNAL);
    }
    return fd;
  }

  void Loiter() {
    for (auto next = Clock::now(); !_isDone; std::this_thread::sleep_for(20ms)) {
      if (Clock::now() < next) {
        continue;
      }
      // Counted from the planned time and not from the end of the round, so the time a round takes
      // does not stretch the second between bytes. The short sleeps in between let the destructor
      // stop the thread quickly.
      next += 1s;
      for (std::size_t i = 0; i < _sockets.size() && !_isDone; ++i) {
        char byte = 'a';
        // `recv` gives 0 once the server has closed its end. A result of -1 because nothing has
        // arrived counts as open. A trickling connection must also accept its next byte, so this
        // test is what sends the byte.
        const bool isOpen = _sockets[i] >= 0 && recv(_sockets[i], &byte, 1, MSG_DONTWAIT) != 0 &&
                            (!_isTrickling || send(_sockets[i], "a", 1, MSG_NOSIGNAL) == 1);
        if (!isOpen) {
          close(_sockets[i]);
          _sockets[i] = Open(static_cast<int>(i));
        }
      }
    }
  }

  int _port;
  bool _isTrickling;
  std::vector<int> _sockets;
  std::atomic<bool> _isDone = false;
  std::thread _thread;
};

/// The time asked over the game's own client while the crowd loiters: 50 requests, or 60 seconds.
void NormalClientAmidLoiterers(benchmark::State& state) {
  const bool isLegacy = state.range(0) == 1;
  const bool isTrickling = state.range(1) == 1;
  for ([[maybe_unused]] auto _ : state) {
    const Server server(isLegacy);
    // Declared after the server, so the crowd is stopped and its sockets closed before the server
    // goes away.
    const Loiterers crowd(server.port(), isTrickling);
    // Gives the server time to take in the crowd before the first request is timed.
    std::this_thread::sleep_for(500ms);
    const auto client = MakeHttpTransport(server.url());
    std::vector<double> milliseconds;
    int lost = 0;
    for (const auto end = Clock::now() + 60s; milliseconds.size() < 50 && Clock::now() < end;) {
      const auto start = Clock::now();
      lost += client->Exchange({"time"}).isOk() ? 0 : 1;
      // A failed exchange is timed as well, so a long wait that ends in nothing shows in the
      // percentiles, and `answers` counts it beside `lost`.
      milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_for(20ms);
    }
    state.counters["p50_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["lost"] = lost;
    state.counters["answers"] = static_cast<double>(milliseconds.size());
  }
  state.SetLabel(std::string(isLegacy ? "thread-per-connection" : "event-driven") +
                 (isTrickling ? ", a header byte a second" : ", idle"));
}

/// A game that asks something every three seconds on a connection that it keeps.
struct Game {
  // -1 while there is no connection; the next request that falls due opens one.
  int fd = -1;
  int from = 1;
  Clock::time_point due;
  // Set only while an answer is awaited, so a game has at most one request under way.
  std::optional<Clock::time_point> sent;
  // Bytes that have arrived but do not yet make a whole answer; they are kept from one call of
  // `ReadAnswers` to the next.
  std::string received;
};

/// Takes whole answers off the front; a closed connection while waiting loses the request.
bool ReadAnswers(Game& game, std::vector<double>& milliseconds, int& lost) {
  char bytes[4096];
  while (true) {
    const ssize_t size = recv(game.fd, bytes, sizeof bytes, 0);
    if (size > 0) {
      game.received.append(bytes, static_cast<std::size_t>(size));
      continue;
    }
    if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    }
    close(game.fd);
    game.fd = -1;
    if (game.sent) {
      // Only a request under way is lost. When the server closes a connection that is merely being
      // kept, the game connects again at its next request.
      ++lost;
      game.sent.reset();
    }
    return false;
  }
  const std::size_t head = game.received.find("\r\n\r\n");
  if (head == std::string::npos || !game.sent) {
    return true;
  }
  const std::size_t field = game.received.find("Content-Length: ");
  // A missing field gives `npos`, which is larger than any `head`, so the length is then 0. The 16
  // skips the field's name, colon and space.
  const std::size_t length = field < head ? std::stoul(game.received.substr(field + 16)) : 0;
  // The answer is whole when its head, the four bytes of the blank line and its body are there.
  // With `head` at 100 and a length of 20, that is 124 bytes; with fewer, the request stays under
  // way until more arrive.
  if (game.received.size() >= head + 4 + length) {
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *game.sent).count());
    game.received.erase(0, head + 4 + length);
    game.sent.reset();
  }
  return true;
}

// One thread plays all the games in a loop: give up on late answers, send what is due, then poll
// and read. Each game asks at most five times in the 15 seconds. One first due at 1.2 s asks again
// at 4.2, 7.2, 10.2 and 13.2 s, and 16.2 s is too late.
void GameLikeClients(benchmark::State& state) {
  const bool isLegacy = state.range(0) == 1;
  for ([[maybe_unused]] auto _ : state) {
    const Server server(isLegacy);
    std::vector<Game> games(Crowd);
    // The fixed seed gives both transports the same schedule. First requests are spread over three
    // seconds, so the crowd asks for about 333 answers a second and not 1,000 at once.
    std::minstd_rand random(7);
    const auto start = Clock::now();
    for (std::size_t i = 0; i < games.size(); ++i) {
      games[i].from = 1 + static_cast<int>(i) % CrowdAddresses;
      games[i].due = start + std::chrono::milliseconds(random() % 3000);
    }
    std::vector<double> milliseconds;
    int lost = 0;
    int asked = 0;
    const auto stopAsking = start + 15s;
    std::vector<pollfd> ready;
    // Goes on for `Patience` after the last request may be sent, so that late answers can still
    // come.
    for (auto now = start; now < stopAsking + Patience; now = Clock::now()) {
      bool isWaiting = false;
      for (Game& game : games) {
        if (game.sent && now - *game.sent > Patience) {
          ++lost;
          game.sent.reset();
          // The connection is given up with the request; on a kept one, a late answer could be
          // taken for the answer to the next request.
          close(game.fd);
          game.fd = -1;
        }
        if (!game.sent && now >= game.due && now < stopAsking) {
          if (game.fd < 0) {
            game.fd = Connect(server.port(), game.from);
          }
          ++asked;
          if (game.fd < 0 || send(game.fd, TimeRequest.data(), TimeRequest.size(), MSG_NOSIGNAL) < 0) {
            ++lost;
          } else {
            game.sent = now;
          }
          // Moves on from the due time and not from now, so a slow answer does not thin out the
          // load: a request that fell due meanwhile is sent as soon as the game is free.
          game.due += 3s;
        }
        isWaiting = isWaiting || game.sent;
      }
      if (!isWaiting && now >= stopAsking) {
        break;
      }
      ready.clear();
      for (const Game& game : games) {
        // Games without a connection are listed too, since `poll` ignores negative descriptors.
        // That keeps index `i` the same in `ready` and `games`.
        ready.push_back({.fd = game.fd, .events = POLLIN});
      }
      // The wait of 5 ms at most brings the loop back to the requests that fall due and the
      // answers that are late.
      if (poll(ready.data(), ready.size(), 5) > 0) {
        for (std::size_t i = 0; i < games.size(); ++i) {
          if (games[i].fd >= 0 && (ready[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            ReadAnswers(games[i], milliseconds, lost);
          }
        }
      }
    }
    for (const Game& game : games) {
      if (game.fd >= 0) {
        close(game.fd);
      }
    }
    state.counters["asked"] = asked;
    state.counters["answered"] = static_cast<double>(milliseconds.size());
    state.counters["lost"] = lost;
    state.counters["p50_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
  }
  state.SetLabel(isLegacy ? "thread-per-connection" : "event-driven");
}

/// 64 games at once, each on its own connection of the game's client, as fast as answers come.
void Throughput(benchmark::State& state) {
  const bool isLegacy = state.range(0) == 1;
  const bool isWriting = state.range(1) == 1;
  const bool onDatabaseServer = state.range(2) == 1;
  if (onDatabaseServer && std::getenv("VORLAPET_TEST_POSTGRES") == nullptr) {
    state.SkipWithError("no database server: ./bench starts one");
    return;
  }
  constexpr int Connections = 64;
  // 64 connections of 80 requests make 5,120 for each run; done in 2 seconds, that is 2,560 a
  // second.
  constexpr int RequestsEach = 80;
  for ([[maybe_unused]] auto _ : state) {
    const Server server(isLegacy, onDatabaseServer);
    std::atomic<int> failed = 0;
    std::vector<std::thread> games;
    std::atomic<int> ready = 0;
    std::atomic<bool> go = false;
    for (int game = 0; game < Connections; ++game) {
      games.emplace_back([&, game] {
        const auto client = MakeHttpTransport(server.url());
        const Json login{{"customId", "BENCH" + std::to_string(game)}, {"createAccount", true}};
        // Creates the account and warms the connection before the clock starts, so the logins
        // measured later are of accounts that already exist.
        const std::string token = Json::parse(client->Exchange({"login", "", login.dump()}).body)["token"];
        ++ready;
        // Holds every game until all have logged in, so that they start together and the setup
        // stays out of the measured time.
        while (!go) {
          std::this_thread::yield();
        }
        for (int request = 0; request < RequestsEach; ++request) {
          const Json data{{"data", {{"room", std::to_string(request)}}}};
          const Response answer = isWriting ? client->Exchange({"data/write", token, data.dump()})
                                            : client->Exchange({"login", "", login.dump()});
          failed += answer.isOk() ? 0 : 1;
        }
      });
    }
    while (ready < Connections) {
      std::this_thread::sleep_for(1ms);
    }
    const auto start = Clock::now();
    go = true;
    for (std::thread& game : games) {
      game.join();
    }
    // Taken after the last join, so the slowest game sets the time.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["per_second"] = Connections * RequestsEach / seconds;
    state.counters["failed"] = failed.load();
  }
  state.SetLabel(std::string(isLegacy ? "thread-per-connection" : "event-driven") +
                 (isWriting ? ", writes" : ", logins") + (onDatabaseServer ? ", PostgreSQL" : ", SQLite"));
}

/// The peak memory of a server process after 100 players each liked one who stores 4 MiB of brackets.
void HostileLikes(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const testing::World world;
    const testing::TestServer server(world);
    const auto client = MakeHttpTransport(server.url());
    const auto logIn = [&](const std::string& id) {
      return Json::parse(
          client->Exchange({"login", "", Json{{"customId", id}, {"createAccount", true}}.dump()}).body);
    };
    const Json victim = logIn("VICTIM");
    // The 64 bytes left over are for the JSON around the text. A bracket needs no escape inside a
    // string, so the text keeps its size when dumped.
    const std::string brackets(MaxRequestBytes - 64, '[');
    client->Exchange({"data/write", victim["token"], Json{{"data", {{"like", brackets}}}}.dump()});
    int failed = 0;
    for (int attacker = 0; attacker < 100; ++attacker) {
      const Json argument{{"targetId", victim["playerId"]}, {"value", 1}};
      // Every like comes from a new account and goes to the same player.
      failed += client->Exchange({"function", logIn("ATTACKER" + std::to_string(attacker))["token"],
                                  Json{{"name", "SendLikes"}, {"argument", argument}}.dump()})
                        .isOk()
                    ? 0
                    : 1;
    }
    // Read while the server still runs, since its entry in `/proc` goes with it. The server is a
    // process of its own, so the memory of this client is not counted.
    std::ifstream status("/proc/" + std::to_string(server.process()) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) {
        state.counters["peak_MB"] = std::stod(line.substr(6)) / 1024;
      }
    }
    state.counters["failed"] = failed;
  }
}

// The resident memory that the kernel reports now, not the peak; 0 if the process or the line
// cannot be found.
double ResidentKilobytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) {
      return std::stod(line.substr(6));
    }
  }
  return 0;
}

/// What the server process holds for each of 1,000 connections: silent since they opened, or kept after an
/// answer. The kernel's socket buffers come on top, outside the process.
void MemoryPerConnection(benchmark::State& state) {
  const bool isKept = state.range(0) == 1;
  for ([[maybe_unused]] auto _ : state) {
    const testing::World world;
    const testing::TestServer server(world);
    const int port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
    // One connection first, so that the threads and buffers that any connection needs are there.
    const int first = Connect(port, 1);
    // Its answer is left unread, as only what it makes the server set up matters. This connection
    // stays open past the second reading, so it weighs on both and cancels out.
    send(first, TimeRequest.data(), TimeRequest.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(300ms);
    const double before = ResidentKilobytes(server.process());
    std::vector<int> sockets;
    for (int i = 0; i < Crowd; ++i) {
      sockets.push_back(Connect(port, 2 + i % CrowdAddresses));
      if (isKept) {
        send(sockets.back(), TimeRequest.data(), TimeRequest.size(), MSG_NOSIGNAL);
      }
    }
    std::this_thread::sleep_for(2s);
    char bytes[4096];
    for (const int fd : sockets) {
      // Takes the answers out of the kernel's buffers until nothing is left, while the connections
      // themselves stay open.
      while (recv(fd, bytes, sizeof bytes, MSG_DONTWAIT) > 0) {
      }
    }
    const double after = ResidentKilobytes(server.process());
    // Growth from 8,000 to 28,000 kB would give 20 kB each. The divisor is the full crowd, so read
    // this beside `open`, which counts the connections that could be made.
    state.counters["kB_each"] = (after - before) / Crowd;
    state.counters["open"] =
        static_cast<double>(std::ranges::count_if(sockets, [](int fd) { return fd >= 0; }));
    for (const int fd : sockets) {
      close(fd);
    }
    close(first);
  }
  state.SetLabel(isKept ? "kept after an answer" : "silent");
}

// The first argument picks the transport, 1 for the thread-per-connection one, and the second
// makes the crowd trickle. Real time is used because much of the work happens in other threads.
BENCHMARK(NormalClientAmidLoiterers)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(GameLikeClients)->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
// The arguments are transport, writes or logins, and database server. Only the event-driven
// transport is run on PostgreSQL.
BENCHMARK(Throughput)
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Args({1, 1, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 1})
    ->Args({0, 1, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(HostileLikes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(MemoryPerConnection)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace backend
