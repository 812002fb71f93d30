/*
 * Runs the backend as a separate process and talks to it over HTTP, then tests the client's
 * connection layer by itself. A World holds the database and content, so a second server started
 * on the same World finds what the first one stored. Signals kill, suspend or stop the process to
 * see which promises survive. Connection answers arrive through callbacks run by Poll, so those
 * tests have to keep polling until their answers are in.
 */
#include "backend/Arguments.h"
#include "backend/TestServer.h"
#include "backend/transport/Connection.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>

namespace backend {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using testing::TestServer;
using testing::World;

// Creates the player on the first call and logs the same one in on later calls, so tests can use
// it freely.
Json LogIn(Transport& transport) {
  return Json::parse(transport.Exchange({"login", "", R"({"customId":"ANN","createAccount":true})"}).body);
}

// Logs in afresh for each read, so it does not depend on a token from before a restart.
Json Read(Transport& transport, const std::string& key) {
  const Request read{"data/read", LogIn(transport)["token"], Json{{"keys", {key}}}.dump()};
  return Json::parse(transport.Exchange(read).body)["data"][key];
}

/// Sends that many time requests, and polls until each has been answered.
std::vector<ErrorCode> AskTheTime(Connection& connection, std::size_t times) {
  std::vector<ErrorCode> answers;
  for (std::size_t i = 0; i < times; ++i) {
    // The callback captures a local by reference. That holds because the function does not return
    // until all the answers have come.
    connection.Send({"time"}, [&](const Response& response) { answers.push_back(response.error); });
  }
  // Sending must not call back by itself. Answers wait for Poll, which keeps the callbacks on the
  // polling thread and lets the vector do without a lock.
  EXPECT_TRUE(answers.empty());
  while (answers.size() < times) {
    connection.Poll();
    std::this_thread::sleep_for(1ms);
  }
  return answers;
}

TEST(ServerTest, AKillInTheMiddleOfWritesLosesNothingAcknowledged) {
  const World world;
  TestServer server(world);
  const auto transport = MakeHttpTransport(server.url());
  const std::string token = LogIn(*transport)["token"];
  std::atomic<int> acknowledged = 0;
  std::thread writer([&] {
    // The counter rises only after a write was confirmed, and each write stores the counter plus
    // one. The loop ends at the first failed exchange, which is how the writer notices the kill.
    for (bool isAlive = true; isAlive && acknowledged < 100000; acknowledged += isAlive ? 1 : 0) {
      const std::string next = std::to_string(acknowledged + 1);
      isAlive = transport->Exchange({"data/write", token, Json{{"data", {{"a", next}, {"b", next}}}}.dump()})
                    .isOk();
    }
  });
  // Lets at least 30 writes through before the kill, but gives up after 20000 short sleeps so that
  // a server that never answers cannot hang the test here.
  for (int patience = 20000; acknowledged < 30 && patience > 0; --patience) {
    std::this_thread::sleep_for(1ms);
  }
  // SIGKILL cannot be caught, so the server gets no chance to flush or close anything. The writer
  // is still sending at this point and is joined afterwards, which makes the counter final.
  server.Stop(SIGKILL);
  writer.join();

  const TestServer revived(world);
  const auto again = MakeHttpTransport(revived.url());
  // Greater is allowed because the last write may have been stored while its answer was lost. With
  // 30 confirmed, the database may hold 30 or 31, but not 29.
  EXPECT_GE(std::stoi(Read(*again, "a").get<std::string>()), acknowledged);
  // Both keys travel in one request, so a difference would mean that half a write survived.
  EXPECT_EQ(Read(*again, "a"), Read(*again, "b"));
}

TEST(ServerTest, TheOperatorsCommandsReachARunningServerWhichThenStopsCleanly) {
  const World world;
  TestServer server(world);
  auto transport = MakeHttpTransport(server.url());
  const Json login = LogIn(*transport);
  const std::string player = login["playerId"];

  // Each command is a process of its own on the same World while the server keeps running. The
  // value compared is its exit status: 0 when it did its work, 1 when it was refused.
  EXPECT_EQ(TestServer(world, {"gift", player, "apology", "--days", "3"}).Stop(0), 0);
  EXPECT_EQ(TestServer(world, {"gift", player, "no_such_item"}).Stop(0), 1);
  EXPECT_EQ(TestServer(world, {"metadata", "NOBODY", "x"}).Stop(0), 1);
  EXPECT_EQ(TestServer(world, {"restore", player, "OLD", "--force"}).Stop(0), 0);
  // Tries to listen on the address the running server already holds, and has to fail instead of
  // sharing it.
  EXPECT_EQ(TestServer(world, {"--listen", server.url().substr(std::strlen("http://"))}).Stop(0), 1);

  // Two gifts were attempted, and the one with the unknown item left nothing behind.
  EXPECT_EQ(Json::parse(transport->Exchange({"inventory/read", login["token"]}).body)["items"].size(), 1U);
  EXPECT_EQ(Read(*transport, "restore"), R"({"isForce":true,"userId":"OLD"})");
  // Lets go of the client's connection first, so that the server is asked to stop with no client
  // of this test attached.
  transport.reset();
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(ServerTest, EveryRefusalIsAJsonError) {
  const World world;
  const TestServer server(world);
  httplib::Client client(server.url());
  const auto name = [](const httplib::Result& result) {
    EXPECT_GE(result->status, 400);
    return Json::parse(result->body)["name"];
  };
  // One byte over the limit, the smallest body that must be refused for its size.
  const std::string huge(MaxRequestBytes + 1, ' ');
  EXPECT_EQ(name(client.Get("/")), "UnknownOperation");
  EXPECT_EQ(name(client.Post("/v1/login", "{", "application/json")), "InvalidRequest");
  // Refused for its number of values, not its size: the error is InvalidRequest, where a body over
  // the byte limit gets RequestTooLarge.
  const Json crowded{{"unread", std::vector<int>(5000)}};
  EXPECT_EQ(name(client.Post("/v1/time", crowded.dump(), "application/json")), "InvalidRequest");
  EXPECT_EQ(name(client.Post("/v1/data/read", "{}", "application/json")), "NotAuthenticated");
  EXPECT_EQ(name(client.Post("/v1/time", huge, "application/json")), "RequestTooLarge");
  // The game never packs its requests, and a packed body could unfold far past the bound.
  client.set_compress(true);
  EXPECT_EQ(name(client.Post("/v1/time", huge, "application/json")), "InvalidRequest");
}

TEST(ServerTest, AConnectionWithAnUnreadBodyIsNotOfferedAgain) {
  const World world;
  const TestServer server(world);
  httplib::Client client(server.url());
  client.set_keep_alive(true);
  EXPECT_EQ(client.Post("/v1/time", "{}", "application/json")->get_header_value("Connection"), "");
  // The server does not read the body of a method it does not serve. Those bytes would still be in
  // the stream and be taken for the start of the next request, so the connection has to close.
  EXPECT_EQ(client.Put("/v1/time", "{}", "application/json")->get_header_value("Connection"), "close");
}

TEST(ConnectionTest, AServerWithASelfSignedCertificateIsToldNothing) {
  // The OpenSSL objects are owned by unique pointers with the library's own free functions as
  // deleters, so they are released on every way out.
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from now for 3600 seconds, so the certificate is not refused for its dates. It is signed
  // with its own key, which no authority vouches for.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer impostor(certificate.get(), key.get());
  // Any request that gets this far fails the test: the client must break off during the handshake,
  // before it has sent anything of its own.
  impostor.Post(".*", [](const httplib::Request&, httplib::Response&) { ADD_FAILURE(); });
  // Binding happens before the thread starts, so the port is known and connections can queue even
  // if the listener is slow to begin.
  const int port = impostor.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { impostor.listen_after_bind(); });
  const Response response =
      MakeHttpTransport("https://127.0.0.1:" + std::to_string(port))->Exchange({"login"});
  // The listening call blocks its thread, so the server must be stopped before the join or the
  // join would not return.
  impostor.stop();
  listener.join();
  EXPECT_EQ(response.error, ErrorCode::BadCertificate) << response.body;
}

TEST(ConnectionTest, ASilentOrDeadServerStillGivesEachRequestOneAnswer) {
  const World world;
  TestServer server(world);
  Connection connection(MakeHttpTransport(server.url()), Pacing::Background, 200ms);
  // A suspended process keeps its listening socket, so connecting can still succeed while no
  // answer comes. That gives a timeout after the 200 ms set above, not a refused connection.
  server.Signal(SIGSTOP);
  EXPECT_THAT(AskTheTime(connection, 2), ElementsAre(ErrorCode::Timeout, ErrorCode::Timeout));

  // SIGKILL also ends a suspended process. Nothing listens on the port afterwards, so the next
  // request fails to connect instead of timing out.
  server.Stop(SIGKILL);
  Connection toNobody(MakeHttpTransport(server.url()), Pacing::Background);
  EXPECT_THAT(AskTheTime(toNobody, 1), ElementsAre(ErrorCode::ConnectionError));
}

TEST(ConnectionTest, InLockstepEachAnswerComesWithTheNextPoll) {
  const World world;
  Connection connection(MakeEmbeddedTransport({world.database(), world.content()}), Pacing::Lockstep);
  // The failure applies to one request: the first answer is ServiceUnavailable, and the one sent
  // after it succeeds.
  connection.FailNext("time", ErrorCode::ServiceUnavailable);
  std::vector<ErrorCode> answers;
  const auto note = [&](const Response& response) { answers.push_back(response.error); };
  connection.Send({"time"}, [&](const Response& response) {
    note(response);
    // Sent from inside a callback, this request must wait for the following Poll. The first Poll
    // therefore leaves one answer in the list and the second makes it two.
    connection.Send({"time"}, note);
  });
  connection.Poll();
  EXPECT_THAT(answers, ElementsAre(ErrorCode::ServiceUnavailable));
  connection.Poll();
  EXPECT_THAT(answers, ElementsAre(ErrorCode::ServiceUnavailable, ErrorCode::None));
}

TEST(ConnectionTest, ABadAddressOrDatabaseIsAClearError) {
  EXPECT_THROW(MakeHttpTransport("ftp://example.org"), std::invalid_argument);
  const World world;
  // A news file is passed where the database belongs. Unlike the bad address, this does not throw
  // on creation but shows as an error answer to the request.
  Connection connection(MakeEmbeddedTransport({world.content() / "news.json", world.content()}),
                        Pacing::Background);
  EXPECT_THAT(AskTheTime(connection, 1), ElementsAre(ErrorCode::ServiceUnavailable));
}

}  // namespace
}  // namespace backend
