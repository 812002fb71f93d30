/*
 * Times requests to the backend over real HTTP on loopback, from one client that waits for each
 * answer before it sends the next. Each benchmark fills a new world by SQL, starts a server on it
 * and prepares its list of requests, all before the timed loop. The loop then goes round that list
 * and stops at the first failure. Real time is reported, so the client's waiting for the server
 * counts.
 */
#include "../tests/backend/TestServer.h"
#include "backend/Arguments.h"
#include "backend/storage/Database.h"
#include "backend/transport/HttpServer.h"
#include "backend/transport/Transport.h"

#include <benchmark/benchmark.h>

namespace backend {
namespace {

/// A server on loopback whose world holds that many players with a full profile each.
class Loopback {
public:
  explicit Loopback(std::int64_t players) {
    const auto db = OpenDatabase(_world.database());
    Transaction transaction(*db, Access::Note);
    db->Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO accounts(player, login_hash, display_name, created, last_login) "
        "SELECT hex(randomblob(8)), hex(randomblob(32)), 'Player ' || i, 0, 0 FROM n",
        players);
    for (const char* name :
         {"qorvRank", "numberOfAdPressed", "numberOfQorvEat", "totalCharacter", "LastLogin", "follower",
          "recentNews", "numberOfFoundCharacter", "profileIconId", "likes"}) {
      // Ten rows for each account, so 100,000 players make a million. The remainder is taken
      // before `abs`, which fails on the smallest 64-bit integer.
      db->Run("INSERT INTO statistics SELECT player, ?, abs(random() % 100000000) FROM accounts",
              std::string(name));
    }
    transaction.Commit();
    // Moves the inserted rows from the write-ahead log into the database file, so that the timed
    // requests don't bear that cost. It has to follow the commit.
    db->RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
  }

  std::string LogIn() { return Json::parse(_client->Exchange(Login(0)).body)["token"]; }

  static Request Login(int player) {
    return {"login", "",
            Json{{"customId", "PLAYER" + std::to_string(player)}, {"createAccount", true}}.dump()};
  }

  /// Sends the requests in turn, one at a time over one kept-alive connection.
  void Measure(benchmark::State& state, const std::vector<Request>& requests) {
    // Goes round the list, which must not be empty: 20,000 iterations over 500 logins send each
    // one 40 times.
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
      if (!_client->Exchange(requests[next++ % requests.size()]).isOk()) {
        state.SkipWithError("a request failed");
        break;
      }
    }
    state.SetItemsProcessed(state.iterations());
  }

private:
  testing::World _world;
  Service _service{{_world.database(), _world.content()}};
  HttpServer _server{_service, "127.0.0.1", 0};
  // Port 0 lets the system pick a free port, so the server must be declared before the client that
  // asks for its number.
  std::unique_ptr<Transport> _client =
      MakeHttpTransport("http://127.0.0.1:" + std::to_string(_server.port()));
};

void TimeRequest(benchmark::State& state) {
  Loopback(1000).Measure(state, {{"time"}});
}

/// The goal is at least a third of TimeRequest's rate.
void Login(benchmark::State& state) {
  std::vector<Request> logins;
  for (int player = 0; player < 500; ++player) {
    logins.push_back(Loopback::Login(player));
  }
  Loopback(1000).Measure(state, logins);
}

/// The goal is that a hundred times the players at most double the cost.
void LeaderboardPage(benchmark::State& state) {
  Loopback loopback(state.range(0));
  loopback.Measure(state,
                   {{"leaderboard/read", loopback.LogIn(), R"({"name":"LastLogin","start":0,"count":100})"}});
}

BENCHMARK(TimeRequest)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Login)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LeaderboardPage)
    ->Arg(1000)
    ->Arg(100000)
    ->Iterations(500)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace backend
