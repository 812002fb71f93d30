/*
 * Checks what holds when a stored world outlives one service or is used by several at once: worlds
 * of another schema version, content edited under load, and threads or server processes that act
 * on the same players. The helpers take the service as an argument, as each test builds its own
 * over a World. The PostgreSQL tests run against a database server alone and disturb it from
 * outside, through a second connection that ends sessions or holds locks, or through a relay that
 * goes silent. They then check that requests still succeed, or fail soon.
 */
#include "backend/Arguments.h"
#include "backend/Service.h"
#include "backend/TestServer.h"
#include "backend/storage/Database.h"
#include "backend/transport/Connection.h"

#include <gmock/gmock.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

namespace backend {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using testing::TestServer;
using testing::World;

struct Player {
  std::string id;
  std::string token;
};

// Returns a discarded value, not an exception, when the body is not JSON. The failed expectation
// has been recorded by then.
Json Ask(Service& service, const Player& player, const std::string& operation, const Json& body) {
  const Response response = service.Handle({operation, player.token, body.dump()});
  EXPECT_TRUE(response.isOk()) << operation << ": " << response.body;
  return Json::parse(response.body, nullptr, false);
}

Player LogIn(Service& service, const std::string& customId) {
  const Json answer = Ask(service, {}, "login", {{"customId", customId}, {"createAccount", true}});
  return {answer["playerId"], answer["token"]};
}

Response Function(Service& service, const Player& player, const std::string& name, const Json& argument) {
  return service.Handle({"function", player.token, Json{{"name", name}, {"argument", argument}}.dump()});
}

// A missing statistic counts as 0, so callers cannot tell "never written" from 0. The follow and
// block test needs that, as a refused follow may leave no figure at all.
std::int64_t Statistic(Service& service, const Player& player, const std::string& name) {
  const Json read = Ask(service, player, "statistics/read", {{"names", {name}}})["statistics"];
  return read.empty() ? 0 : read[0]["value"].get<std::int64_t>();
}

/// A connection of the test's own to the database server, as its owner.
class Psql {
public:
  // A connection that fails is not reported here. It shows in the first Run, whose status is then
  // an error.
  explicit Psql(const std::string& address) : _connection(PQconnectdb(address.c_str())) {}
  // A copy would close the same connection a second time.
  Psql(const Psql&) = delete;
  ~Psql() { PQfinish(_connection); }

  /// The first value of the answer, or "" for none.
  std::string Run(const std::string& command) {
    PGresult* result = PQexec(_connection, command.c_str());
    const ExecStatusType status = PQresultStatus(result);
    EXPECT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        << command << ": " << PQresultErrorMessage(result);
    // Copies the text, because PQclear frees the memory that PQgetvalue points into.
    std::string value = PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    return value;
  }

private:
  // One session for the whole life of the object, so a BEGIN or a LOCK from one Run still holds in
  // the next.
  PGconn* _connection;
};

// Takes everything after the first "%3D", an encoded "=", so an address that ends in "%3Dabc"
// gives "abc". The schema must stand last in the address, with no other "%3D" before it.
std::string Schema(const World& world) {
  const std::string address = world.database();
  return address.substr(address.find("%3D") + 3);
}

/// As a world was kept before sizes were, and when a game could set its own public figures.
void MakeOld(Database& db) {
  // Each store keeps its schema number in its own place: a settings row in PostgreSQL,
  // user_version in SQLite. The index goes before the column, as SQLite refuses to drop a column
  // that an index uses.
  if (db.store() == Store::PostgreSql) {
    db.RunScript(
        "DROP INDEX player_sizes; ALTER TABLE player_data DROP COLUMN size; "
        "UPDATE settings SET value = '3' WHERE name = 'schema'");
  } else {
    db.RunScript(
        "DROP INDEX player_sizes; ALTER TABLE player_data DROP COLUMN size; PRAGMA user_version = 3");
  }
  db.Run("UPDATE statistics SET value = 2147483647 WHERE name = 'likes'");
  db.Run("UPDATE statistics SET value = 999 WHERE name = 'follower'");
}

TEST(UpgradeTest, ForgedFiguresAreCountedAgainAndOldValuesCountTowardTheQuota) {
  const World world;
  Player ann, bob;
  {
    // The service lives in a block of its own, so that it is gone before the tables are changed
    // under it.
    Service service({world.database(), world.content()});
    ann = LogIn(service, "ANN123456789");
    bob = LogIn(service, "BOB123456789");
    Function(service, ann, "FollowUser", {{"targetId", bob.id}});
    Function(service, ann, "SendLikes", {{"targetId", bob.id}, {"value", 1}});
  }
  {
    const auto db = OpenDatabase(world.database());
    MakeOld(*db);
    // Ann gets 50 followers that no follow stands behind, and a text of 31 MiB written past the
    // service and its limits.
    db->Run("INSERT INTO statistics VALUES(?, 'follower', 50)", ann.id);
    db->Run("INSERT INTO player_data(player, key, value) VALUES(?, 'old', ?)", ann.id,
            std::string(31 << 20, 'x'));
  }
  // Opening the old world upgrades it. Bob's 999 becomes 1, the one follow that exists, and Ann's
  // 50 becomes 0.
  Service service({world.database(), world.content()});
  EXPECT_EQ(Statistic(service, bob, "follower"), 1);
  EXPECT_EQ(Statistic(service, ann, "follower"), 0);
  // One other player, at most twenty a day since bob came: today's clock is well within a year of it.
  const std::int64_t likes = Statistic(service, bob, "likes");
  // Ann did send one like, so the figure cannot fall to 0. The upper bound is 20 a day for 400
  // days, or 8000, far below the forged 2147483647.
  EXPECT_GE(likes, 1);
  EXPECT_LE(likes, 20 * 400);

  // 2 MiB would fit an empty account. The refusal shows that the 31 MiB stored before sizes were
  // kept are counted. Replacing the old text with a small one then frees the room within the same
  // request.
  const std::string twoMiB(2 << 20, 'y');
  EXPECT_EQ(service.Handle({"data/write", ann.token, Json{{"data", {{"new", twoMiB}}}}.dump()}).error,
            ErrorCode::LimitExceeded);
  EXPECT_TRUE(service.Handle({"data/write", ann.token, R"({"data":{"old":"small","new":"small"}})"}).isOk());
}

TEST(UpgradeTest, AWorldThatANewerVersionKeptIsRefused) {
  const World world;
  {
    Service made({world.database(), world.content()});
  }
  {
    const auto db = OpenDatabase(world.database());
    db->RunScript(db->store() == Store::PostgreSql
                      ? Sql("UPDATE settings SET value = '99' WHERE name = 'schema'")
                      : Sql("PRAGMA user_version = 99"));
  }
  try {
    Service refused({world.database(), world.content()});
    ADD_FAILURE() << "a newer world was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("newer version"));
  }
}

TEST(ContentTest, AnEditIsTakenUpUnderSteadyTraffic) {
  const World world;
  Service service({world.database(), world.content()});
  const Player ann = LogIn(service, "ANN123456789");
  std::atomic<bool> isDone = false;
  std::vector<std::thread> traffic;
  for (int i = 0; i < 6; ++i) {
    // The index is captured by value, since the loop goes on to change it while the thread runs.
    // Each thread writes its own key, without a pause.
    traffic.emplace_back([&, i] {
      while (!isDone) {
        service.Handle({"data/write", ann.token, Json{{"data", {{"k" + std::to_string(i), "v"}}}}.dump()});
      }
    });
  }
  Json title = Json::parse(std::ifstream(world.content() / "title.json"));
  title["version"] = "9.9.9";
  const auto file = world.content() / "title.json";
  const auto before = std::filesystem::last_write_time(file);
  std::ofstream(file) << title.dump();
  // Moves the time on by a full second, so the edit shows even where file times are coarse.
  std::filesystem::last_write_time(file, before + 1s);

  const auto start = std::chrono::steady_clock::now();
  std::string served;
  // Gives up after 10 seconds, so a service that misses the edit fails the test instead of hanging
  // it.
  while (served != "9.9.9" && std::chrono::steady_clock::now() - start < 10s) {
    served = Ask(service, ann, "title/data", {{"keys", {"version"}}})["data"]["version"];
  }
  // Must be reached whatever was served, as the threads run until it is set and a std::thread
  // destroyed before its join ends the program. The check of the result therefore comes after the
  // joins.
  isDone = true;
  for (auto& thread : traffic) {
    thread.join();
  }
  EXPECT_EQ(served, "9.9.9");
}

class PostgreSqlTest : public ::testing::Test {
protected:
  // A skip in SetUp keeps the body of the test from running at all.
  void SetUp() override {
    if (!World::IsShared()) {
      GTEST_SKIP() << "for a database server";
    }
  }
};

TEST_F(PostgreSqlTest, AFollowAndABlockAtOnceLeaveNoFollowBehind) {
  const World world;
  Service service({world.database(), world.content()});
  // New players each round, so no block is left over from the last. If the follow wins, the block
  // must remove it. If the block wins, the follow is refused. Both orders end with no friend and a
  // figure of 0, and that is why the two responses are not checked.
  for (int round = 0; round < 20; ++round) {
    const Player ann = LogIn(service, "ANN" + std::to_string(round));
    const Player bob = LogIn(service, "BOB" + std::to_string(round));
    std::thread follow([&] { Function(service, ann, "FollowUser", {{"targetId", bob.id}}); });
    std::thread block([&] { Function(service, bob, "BlockUser", {{"targetId", ann.id}}); });
    follow.join();
    block.join();
    EXPECT_TRUE(Ask(service, bob, "friends/read", Json::object())["friends"].empty()) << round;
    EXPECT_EQ(Statistic(service, bob, "follower"), 0) << round;
  }
}

TEST_F(PostgreSqlTest, ARestartedDatabaseServerCostsNoRequest) {
  const World world;
  Service service({world.database(), world.content()});
  const Player ann = LogIn(service, "ANN123456789");
  Psql psql(world.database());
  // What a restart does to each connection of the service.
  psql.Run(
      "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE pid <> pg_backend_pid() "
      "AND backend_type = 'client backend' AND datname = current_database()");
  // Gives the ended sessions time to close, so that the requests meet dead connections and not
  // ones about to die.
  std::this_thread::sleep_for(100ms);
  std::vector<std::thread> requests;
  std::atomic<int> answered = 0;
  // Twelve at once, so that more than one of the service's connections may be tried. Each request
  // must succeed by itself, as nothing here sends it again.
  for (int i = 0; i < 12; ++i) {
    requests.emplace_back([&] {
      answered += service.Handle({"data/write", ann.token, R"({"data":{"a":"b"}})"}).isOk() ? 1 : 0;
    });
  }
  for (auto& thread : requests) {
    thread.join();
  }
  EXPECT_EQ(answered, 12);
}

TEST_F(PostgreSqlTest, ARoleOrDatabaseThatTakesNoWritesIsRefusedAtStart) {
  const World world;
  {
    Service made({world.database(), world.content()});
  }
  // An older world, which a server that may write would upgrade first.
  MakeOld(*OpenDatabase(world.database()));
  Psql psql(world.database());
  const std::string schema = Schema(world);
  // Roles belong to the whole server, not to a schema, so the schema's name keeps this one apart
  // from other worlds.
  const std::string reader = "reader_" + schema;
  psql.Run("CREATE ROLE " + reader + " LOGIN");
  psql.Run("GRANT USAGE ON SCHEMA " + schema + " TO " + reader);
  psql.Run("GRANT SELECT ON ALL TABLES IN SCHEMA " + schema + " TO " + reader);
  std::string asReader = world.database();
  // Swaps the user and leaves the rest of the address as it is. The role may read the tables but
  // has been given no right to write.
  asReader.replace(asReader.find("user=vorlapet"), std::strlen("user=vorlapet"), "user=" + reader);
  // The address ends inside its options value, so this text becomes one more option there.
  // Decoded, it reads " -cdefault_transaction_read_only=on": the owner's role, in sessions that
  // take no writes.
  const std::string readOnly = world.database().native() + "%20-cdefault_transaction_read_only%3Don";

  for (const auto& [address, message] :
       {std::pair{asReader, "may not write"}, {readOnly, "takes no writes"}}) {
    try {
      Service refused({address, world.content()});
      ADD_FAILURE() << address;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(message));
    }
  }
  // Takes back the grants first, because PostgreSQL does not drop a role that still holds
  // privileges.
  psql.Run("DROP OWNED BY " + reader);
  psql.Run("DROP ROLE " + reader);
}

TEST_F(PostgreSqlTest, AnErrorIsToldWithoutTheRowsItQuotes) {
  const World world;
  const auto db = OpenDatabase(world.database());
  db->RunScript("CREATE TABLE quoted(name TEXT PRIMARY KEY)");
  db->Run("INSERT INTO quoted VALUES(?)", "secret-of-a-player");
  try {
    // PostgreSQL adds a detail to this error that quotes the key. The message must keep the reason
    // and leave the key out.
    db->Run("INSERT INTO quoted VALUES(?)", "secret-of-a-player");
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("duplicate key"));
    EXPECT_THAT(error.what(), ::testing::Not(HasSubstr("secret")));
  }
  // Words that quote the value refused: a number that is none, and text that is not UTF-8.
  for (const auto& [sql, value] : {std::pair{Sql("SELECT CAST(? AS INTEGER)"), "secret"},
                                   std::pair{Sql("SELECT CAST(? AS TEXT)"), "secret\xff\xfe"}}) {
    // Here the server's main message quotes the value, not just its detail, so none of that
    // wording may be passed on. The error code is given instead: codes that begin with 22 are
    // PostgreSQL's data exceptions. Bytes that are not UTF-8 are quoted in hex, hence the check
    // for 0xff.
    try {
      db->Number(sql, std::string_view(value));
      ADD_FAILURE() << sql.text;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr("refused a value (22"));
      EXPECT_THAT(error.what(), ::testing::Not(HasSubstr("secret")));
      EXPECT_THAT(error.what(), ::testing::Not(HasSubstr("0xff")));
    }
  }
}

TEST_F(PostgreSqlTest, ATermEndsTheServerSoonWhileARequestWaitsOnTheDatabase) {
  const World world;
  TestServer server(world);
  const auto transport = MakeHttpTransport(server.url());
  const Json login =
      Json::parse(transport->Exchange({"login", "", R"({"customId":"ANN","createAccount":true})"}).body);
  Psql psql(world.database());
  psql.Run("BEGIN");
  // Without a mode, LOCK TABLE takes the strongest lock, and it lasts until the ROLLBACK at the
  // end. The write below cannot finish before that, so the server has to break off the wait itself
  // to stop in time.
  psql.Run("LOCK TABLE player_data");
  std::thread stuck([&] { transport->Exchange({"data/write", login["token"], R"({"data":{"a":"b"}})"}); });
  // Time for the write to reach the lock. Its response is not looked at, as the server goes away
  // under it.
  std::this_thread::sleep_for(300ms);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  stuck.join();
  psql.Run("ROLLBACK");
}

/// A way to the database server over TCP that can be cut: then the connections that it holds end, and those
/// made afterwards wait for an answer that never comes, as with a server that went off the network.
class Relay {
public:
  // The port is left at 0, so the system picks a free one and getsockname reads it back.
  explicit Relay(const std::string& socketFolder) : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(_listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(_listener, 16);
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    // The path is kept by value, as the constructor's argument is gone while the thread still
    // runs. The name is the one PostgreSQL gives its socket file for port 5432.
    _thread = std::thread([this, path = socketFolder + "/.s.PGSQL.5432"] {
      // Called once. Later connections are completed by the system from the listen queue, but
      // nobody reads from them, so the client believes it is connected and waits.
      const int client = accept(_listener, nullptr, nullptr);
      const int server = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un local{};
      local.sun_family = AF_UNIX;
      std::strncpy(local.sun_path, path.c_str(), sizeof(local.sun_path) - 1);
      connect(server, reinterpret_cast<sockaddr*>(&local), sizeof(local));
      std::array<pollfd, 2> ends{pollfd{client, POLLIN, 0}, pollfd{server, POLLIN, 0}};
      std::array<char, 8192> buffer{};
      while (!_isCut) {
        // Wakes at least every 20 ms to look at _isCut, so a cut takes effect soon even when no
        // bytes flow.
        if (poll(ends.data(), ends.size(), 20) <= 0) {
          continue;
        }
        for (std::size_t i = 0; i < 2; ++i) {
          // Also true for a hang-up or an error, where read returns 0 or less. That, or a write
          // that takes fewer bytes than were read, ends the relay. The other end of the pair is
          // always 1 - i.
          if (ends[i].revents != 0) {
            const ssize_t count = read(ends[i].fd, buffer.data(), buffer.size());
            if (count <= 0 ||
                write(ends[1 - i].fd, buffer.data(), static_cast<std::size_t>(count)) != count) {
              _isCut = true;
            }
          }
        }
      }
      close(client);
      close(server);
    });
  }
  Relay(const Relay&) = delete;
  ~Relay() {
    // The thread uses the listener, so it is stopped and joined before the listener is closed.
    Cut();
    _thread.join();
    close(_listener);
  }

  int port() const { return _port; }
  // Sets the flag and returns. The relay's thread closes the sockets a little later, so a test has
  // to wait before it counts on them being gone.
  void Cut() { _isCut = true; }
  /// Refuses the connections that wait, and any more.
  void Close() { shutdown(_listener, SHUT_RDWR); }

private:
  int _listener;
  int _port = 0;
  std::atomic<bool> _isCut = false;
  std::thread _thread;
};

TEST_F(PostgreSqlTest, AStopCutsShortAConnectionMadeAgainToAServerThatDoesNotAnswer) {
  const std::string server = std::getenv("VORLAPET_TEST_POSTGRES");
  // Skips the five characters of "host=" and reads up to the next "&", or to the end if there is
  // none.
  const std::size_t host = server.find("host=") + 5;
  Relay relay(server.substr(host, server.find('&', host) - host));
  const auto db =
      OpenDatabase("postgresql://vorlapet@127.0.0.1:" + std::to_string(relay.port()) + "/vorlapet");
  EXPECT_EQ(db->Number("SELECT 1"), 1);
  relay.Cut();
  std::this_thread::sleep_for(100ms);

  std::atomic<bool> isDone = false;
  // Interrupt comes after 300 ms, when the transaction should be waiting for its new connection.
  // If that has no effect, the relay closes about 3 seconds later, so the test fails on its 1
  // second limit instead of hanging.
  std::thread stop([&] {
    std::this_thread::sleep_for(300ms);
    db->Interrupt();
    for (int i = 0; i < 30 && !isDone; ++i) {
      std::this_thread::sleep_for(100ms);
    }
    relay.Close();
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(Transaction(*db, Access::Read), std::runtime_error);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  isDone = true;
  stop.join();
}

TEST_F(PostgreSqlTest, TwoServerProcessesServeOneWorld) {
  const World world;
  const TestServer first(world);
  const TestServer second(world);
  const auto one = MakeHttpTransport(first.url());
  const auto other = MakeHttpTransport(second.url());
  const auto logIn = [](Transport& through, const std::string& id) {
    return Json::parse(
        through.Exchange({"login", "", Json{{"customId", id}, {"createAccount", true}}.dump()}).body);
  };
  const Json ann = logIn(*one, "ANN123456789");
  const Json bob = logIn(*other, "BOB123456789");
  // Sent through the first server and read through the second, so the 3 likes can reach Bob only
  // by way of the database.
  const Json like{{"name", "SendLikes"}, {"argument", {{"targetId", bob["playerId"]}, {"value", 3}}}};
  EXPECT_TRUE(one->Exchange({"function", ann["token"], like.dump()}).isOk());
  const Json seen =
      Json::parse(other->Exchange({"statistics/read", bob["token"], R"({"names":["likes"]})"}).body);
  EXPECT_EQ(seen["statistics"][0]["value"], 3);

  for (int round = 0; round < 5; ++round) {
    // A third process gives the gift. The test stops here if that fails, before this round has
    // started a thread that would need joining.
    ASSERT_EQ(TestServer(world, {"gift", ann["playerId"], "gem_pouch"}).Stop(0), 0);
    std::atomic<int> opened = 0;
    const auto open = [&](Transport* through) {
      opened +=
          through->Exchange({"inventory/open", ann["token"], R"({"itemId":"gem_pouch"})"}).isOk() ? 1 : 0;
    };
    // Both threads use Ann's token, which the first server gave out, so the second must accept it
    // too. As the two servers share no memory, the database has to decide which one opens the
    // gift.
    std::thread a(open, one.get());
    std::thread b(open, other.get());
    a.join();
    b.join();
    EXPECT_EQ(opened, 1) << round;
  }
}

}  // namespace
}  // namespace backend
