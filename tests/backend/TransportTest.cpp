/*
 * Exercises the HTTP transport over real loopback connections: slow, idle, crowded, pipelined and
 * malformed clients, and shutdown. Tests of the whole program start a TestServer, while those that
 * need short timeouts or small caps build an HttpServer in this process. Socket sends raw bytes
 * and watches for answers or a hang-up, since an HTTP client library would not send broken
 * requests. World, server and connections are declared in that order, so they are torn down in
 * reverse and the database outlives its users.
 */
#include "backend/Arguments.h"
#include "backend/Service.h"
#include "backend/TestServer.h"
#include "backend/transport/HttpServer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>

namespace backend {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::TestServer;
using testing::World;

/// A raw connection, for what no well-behaved client sends.
class Socket {
public:
  explicit Socket(int port, const char* from = "127.0.0.1") : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, from, &address.sin_addr);
    bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect");
    }
  }
  Socket(const Socket&) = delete;
  ~Socket() { close(_socket); }

  // MSG_NOSIGNAL turns a write to a connection the server has closed into an error; otherwise
  // SIGPIPE would end the whole test program.
  void Send(std::string_view bytes) const { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// What arrives until the server hangs up or is silent for that long.
  std::string Receive(std::chrono::milliseconds silence = 2s) const {
    std::string received;
    pollfd ready{.fd = _socket, .events = POLLIN};
    char bytes[4096];
    // The wait starts anew after each piece, so the limit is on silence and not on the total time.
    // With 0 ms it takes just what has already arrived.
    while (poll(&ready, 1, static_cast<int>(silence.count())) == 1) {
      const ssize_t size = recv(_socket, bytes, sizeof bytes, 0);
      if (size <= 0) {
        break;
      }
      received.append(bytes, static_cast<std::size_t>(size));
    }
    return received;
  }

  /// True once the server has hung up, within that long.
  bool IsClosedWithin(std::chrono::milliseconds patience) const {
    pollfd ready{.fd = _socket, .events = POLLIN};
    char byte = 0;
    // Polls in slices of 50 ms and throws away answer bytes one at a time, so a final message
    // before the hang-up does not hide it. The last slice may run past the deadline: a patience of
    // 60 ms can take 100 ms.
    for (const auto end = std::chrono::steady_clock::now() + patience;
         std::chrono::steady_clock::now() < end;) {
      if (poll(&ready, 1, 50) == 1) {
        if (recv(_socket, &byte, 1, MSG_DONTWAIT) <= 0) {
          return true;
        }
      }
    }
    return false;
  }

private:
  int _socket;
};

int Port(const TestServer& server) {
  return std::stoi(server.url().substr(server.url().rfind(':') + 1));
}

// The length matches the two bytes of "{}", and without "Connection: close" HTTP/1.1 keeps the
// connection open for another request.
constexpr std::string_view TimeRequest = "POST /v1/time HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\n{}";

std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(TransportTest, IdleAndTricklingConnectionsStarveNoOne) {
  const World world;
  const TestServer server(world);
  std::vector<std::unique_ptr<Socket>> crowd;
  for (int i = 0; i < 200; ++i) {
    crowd.push_back(std::make_unique<Socket>(Port(server)));
    // Even connections stall in the middle of the request line. Odd ones start silent and get one
    // more byte after each answered request, so the server holds both kinds at once.
    if (i % 2 == 0) {
      crowd.back()->Send("POST /v1/ti");
    }
  }
  httplib::Client client(server.url());
  client.set_read_timeout(3s);
  for (int request = 0; request < 5; ++request) {
    const auto answer = client.Post("/v1/time", "{}", "application/json");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    for (std::size_t i = 1; i < crowd.size(); i += 2) {
      crowd[i]->Send("m");
    }
  }
}

TEST(TransportTest, ACrowdOfGamesOnKeptConnectionsIsAnsweredAtOnce) {
  const World world;
  const TestServer server(world);
  std::vector<std::unique_ptr<Socket>> games;
  for (int i = 0; i < 150; ++i) {
    games.push_back(std::make_unique<Socket>(Port(server)));
  }
  // Each game asks again on its kept connection a while after its last answer, as the game does.
  for (int round = 0; round < 3; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& game : games) {
      game->Send(TimeRequest);
    }
    std::vector<std::string> answers(games.size());
    // The answer's body is a JSON object, so a closing brace at the end marks it as complete.
    const auto isAnswered = [](const std::string& answer) { return answer.ends_with("}"); };
    // The 3 s limit only keeps a failing run from hanging; the expectation of 1 s below is the
    // real measure.
    while (!std::ranges::all_of(answers, isAnswered) && std::chrono::steady_clock::now() - start < 3s) {
      for (std::size_t i = 0; i < games.size(); ++i) {
        // Taking just what is there keeps one slow connection from delaying the reading of the
        // others. Answered connections are left alone.
        answers[i] += isAnswered(answers[i]) ? "" : games[i]->Receive(0ms);
      }
    }
    for (const std::string& answer : answers) {
      ASSERT_THAT(answer, StartsWith("HTTP/1.1 200")) << round;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << round;
    std::this_thread::sleep_for(500ms);
  }
}

TEST(TransportTest, PipelinedRequestsAreAnsweredInOrderAndConflictingLengthsRefused) {
  const World world;
  const TestServer server(world);
  const Socket pipelined(Port(server));
  // Three requests go out in one write. The last asks for a close, so Receive ends at the hang-up
  // instead of waiting out its 2 s of silence.
  pipelined.Send(std::string(TimeRequest) + std::string(TimeRequest) +
                 "POST /v1/nothing HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
  const std::string answers = pipelined.Receive();
  EXPECT_EQ(Count(answers, "HTTP/1.1 200"), 2U) << answers;
  EXPECT_GT(answers.rfind("UnknownOperation"), answers.rfind("HTTP/1.1 200")) << answers;

  for (const char* lengths :
       {"Content-Length: 2\r\nContent-Length: 40", "Content-Length: 2\r\nTransfer-Encoding: chunked"}) {
    const Socket smuggler(Port(server));
    // If the server settled for a length of 2, it would read the request behind the body as a new
    // one and answer twice. Exactly one status line shows that it stopped after the refusal.
    smuggler.Send("POST /v1/time HTTP/1.1\r\nHost: a\r\n" + std::string(lengths) + "\r\n\r\n{}" +
                  std::string(TimeRequest));
    const std::string answer = smuggler.Receive();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 400")) << lengths;
    EXPECT_EQ(Count(answer, "HTTP/1.1"), 1U) << lengths;
  }
}

TEST(TransportTest, ASlowHeaderIsCutOffAndAnIdleConnectionLetGo) {
  const World world;
  Service service({world.database(), world.content()});
  const HttpServer server(service, "127.0.0.1", 0, {.idle = 600ms, .header = 300ms});
  const Socket trickle(server.port());
  const Socket idle(server.port());
  trickle.Send("P");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(trickle.IsClosedWithin(100ms));
  // The header's 300 ms must run from its start: a clock restarted by each letter would never
  // expire here. Without a cut, the first 100 ms and nine letters of two 50 ms polls each would
  // reach the 1 s bound below.
  for (const char letter : std::string_view("OST /v1/t")) {
    trickle.Send(std::string(1, letter));
    if (trickle.IsClosedWithin(60ms)) {
      break;
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_TRUE(idle.IsClosedWithin(2s));

  const Socket kept(server.port());
  kept.Send(TimeRequest);
  EXPECT_THAT(kept.Receive(200ms), StartsWith("HTTP/1.1 200"));
  // The 200 ms of silence that ended the first Receive is well under the idle limit of 600 ms, so
  // the same connection must still answer.
  kept.Send(TimeRequest);
  EXPECT_THAT(kept.Receive(200ms), StartsWith("HTTP/1.1 200"));
}

TEST(TransportTest, ConnectionsAreCappedByAddressAndInAll) {
  const World world;
  Service service({world.database(), world.content()});
  const HttpServer server(service, "127.0.0.1", 0, {.connections = 5, .connectionsPerAddress = 3});
  std::vector<std::unique_ptr<Socket>> open;
  for (int i = 0; i < 3; ++i) {
    open.push_back(std::make_unique<Socket>(server.port()));
  }
  const Socket fourth(server.port());
  EXPECT_THAT(fourth.Receive(), StartsWith("HTTP/1.1 503"));
  const Socket other(server.port(), "127.0.0.2");
  other.Send(TimeRequest);
  EXPECT_THAT(other.Receive(300ms), StartsWith("HTTP/1.1 200"));
  const Socket another(server.port(), "127.0.0.3");
  const Socket tooMany(server.port(), "127.0.0.4");
  EXPECT_THAT(tooMany.Receive(), HasSubstr("as many connections as it takes"));

  open.clear();
  // Gives the server time to notice the three closed connections and free their places.
  std::this_thread::sleep_for(100ms);
  const Socket again(server.port());
  again.Send(TimeRequest);
  EXPECT_THAT(again.Receive(300ms), StartsWith("HTTP/1.1 200"));
}

TEST(TransportTest, ATermEndsTheServerSoonWhateverItsClientsDo) {
  const World world;
  TestServer server(world);
  std::vector<std::unique_ptr<Socket>> crowd;
  for (int i = 0; i < 100; ++i) {
    crowd.push_back(std::make_unique<Socket>(Port(server)));
    // Half the clients hang in the header and half in the body, with one of nine announced bytes
    // sent. They stay connected while the server stops.
    crowd.back()->Send(i % 2 == 0 ? "POST /v1/ti" : "POST /v1/time HTTP/1.1\r\nContent-Length: 9\r\n\r\n{");
  }
  const auto start = std::chrono::steady_clock::now();
  // Exit code 0 means the program ended by itself, since Stop returns -1 for a death by signal.
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

}  // namespace
}  // namespace backend
