/*
 * Drives a Service through its single entry, Handle, the way a game would: an operation name, a
 * token and a JSON text go in, and a status with a JSON text comes out. Each fixture test starts
 * from a fresh World with two players logged in, acts as one or both of them, and checks the error
 * code or what a later read returns. The fixture's clock is a plain variable that the service
 * reads through a callback, so tests move time by assigning to it. Content files are changed on
 * disk while the service runs, and its warnings are gathered in a string.
 */
#include "backend/Service.h"

#include "backend/Arguments.h"
#include "backend/TestServer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace backend {
namespace {

using ::testing::HasSubstr;

// A default Player has an empty token, which is how the tests send a request from nobody, as a
// login is.
struct Player {
  std::string id;
  std::string token;
};

class ServiceTest : public ::testing::Test {
protected:
  // Passes the body on as raw text and judges nothing, so a test can send broken JSON and look at
  // the error itself.
  Response Try(const Player& player, const std::string& operation, const std::string& body = "") {
    return service.Handle({operation, player.token, body});
  }

  // Parses with exceptions off: a body that is not JSON gives a discarded value after the failed
  // expectation, not a throw. It has to be EXPECT here, since the ASSERT macros need a function
  // that returns void.
  Json Ask(const Player& player, const std::string& operation, const Json& body = Json::object()) {
    const Response response = Try(player, operation, body.dump());
    EXPECT_TRUE(response.isOk()) << operation << ": " << response.body;
    return Json::parse(response.body, nullptr, false);
  }

  Player LogIn(const std::string& customId) {
    const Json answer = Ask({}, "login", {{"customId", customId}, {"createAccount", true}});
    return {answer["playerId"], answer["token"]};
  }

  // Returns the response unchecked. A test that ignores it will see a refusal only through what it
  // reads afterwards.
  Response Function(const Player& player, const std::string& name, const Json& argument) {
    return Try(player, "function", Json{{"name", name}, {"argument", argument}}.dump());
  }

  // An owner without an id sends an empty playerId, which the service answers with the reader's
  // own data.
  Json Read(const Player& reader, const Player& owner, const std::vector<std::string>& keys) {
    return Ask(reader, "data/read", {{"playerId", owner.id}, {"keys", keys}})["data"];
  }

  // A statistic that was never written comes out as null: indexing the non-const JSON array past
  // its end fills it with null instead of failing. ABadRequestGetsItsErrorAndChangesNothing relies
  // on this to tell "absent" from 0.
  Json Statistic(const Player& player, const std::string& name) {
    return Ask(player, "statistics/read", {{"names", {name}}})["statistics"][0]["value"];
  }

  // The innermost extra braces make a list holding one object. With one pair fewer, "statistics"
  // would be the bare object.
  void SetStatistic(const Player& player, const std::string& name, int value) {
    Ask(player, "statistics/write", {{"statistics", {{{"name", name}, {"value", value}}}}});
  }

  // Sets the file time to one second past the old one, as two writes in quick succession may
  // otherwise carry the same time and look unchanged. The temporary stream is closed at the end of
  // its own statement, so its flush comes before the time is set and cannot overwrite it.
  void Edit(const std::string& name, const std::string& text) {
    const auto file = world.content() / name;
    const auto before = std::filesystem::last_write_time(file);
    std::ofstream(file) << text;
    std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
  }

  // The order of these members matters, as they are built from top to bottom: the service needs
  // the paths of the world, its callbacks use the clock and the warnings, and the two logins
  // already send requests to the service.
  testing::World world;
  UnixTime now = *ParseTime("2026-03-05T19:08:00Z");
  std::string warnings;
  Service service{{world.database(), world.content(), [this] { return now; },
                   [this](const std::string& warning) { warnings += warning; }}};
  Player ann = LogIn("ANN123456789");
  Player bob = LogIn("BOB123456789");
};

// The 60 seconds added between the logins separate the two times: the account stays created at
// 19:08 while its last login moves to 19:09.
TEST_F(ServiceTest, ALoginFindsItsAccountAndMakesOneOnlyWhenAsked) {
  EXPECT_EQ(Try({}, "login", R"({"customId":"NOBODY"})").error, ErrorCode::AccountNotFound);
  now += 60;
  const Json again = Ask({}, "login", {{"customId", "ANN123456789"}});
  EXPECT_EQ(again["playerId"], ann.id);
  EXPECT_EQ(again["newlyCreated"], false);

  const Json account = Ask(ann, "account/read");  // The earlier token still works.
  EXPECT_EQ(account["created"], "2026-03-05T19:08:00Z");
  EXPECT_EQ(account["lastLogin"], "2026-03-05T19:09:00Z");
}

TEST_F(ServiceTest, NoFileHoldsALoginIdOrAToken) {
  // Looks at the files directly in the folder, not in its subfolders, and reads them as raw bytes,
  // so a text inside a binary database file is found as well.
  for (const auto& entry : std::filesystem::directory_iterator(world.folder())) {
    if (entry.is_regular_file()) {
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string bytes(std::istreambuf_iterator<char>(file), {});
      EXPECT_EQ(bytes.find("ANN123456789"), std::string::npos);
      // A token starts with the player's id, which is no secret, so the search is for the part
      // after it.
      EXPECT_EQ(bytes.find(ann.token.substr(ann.id.size())), std::string::npos);
    }
  }
}

TEST_F(ServiceTest, WritesMergeAndOthersSeeOnlyTheRoom) {
  Ask(ann, "data/write", {{"data", {{"user", "secret"}, {"chara", "old"}, {"backup", "key"}}}});
  // The second write replaces "chara", adds "layout" and leaves "user" and "backup" alone. The
  // quote and the SQL in the value must come back unchanged, which they do only if the value never
  // becomes part of a statement.
  Ask(ann, "data/write", {{"data", {{"chara", "'); DROP TABLE accounts; --"}, {"layout", ""}}}});
  const std::vector<std::string> keys = {"user", "chara", "layout", "backup", "absent"};

  EXPECT_EQ(Read(bob, ann, keys), (Json{{"chara", "'); DROP TABLE accounts; --"}, {"layout", ""}}));
  // Ann reads her own data and gets user, chara, layout and backup. "absent" is left out instead
  // of being returned empty, which makes 4 of the 5 keys.
  EXPECT_EQ(Read(ann, {}, keys).size(), 4U);
}

TEST_F(ServiceTest, ARestoreOrderGoesOnlyToItsPlayerAndStaysUntilAGameThatKeepsItEndsIt) {
  const auto keepingRead = [&] {
    return Ask(ann, "data/read",
               {{"playerId", ann.id}, {"keys", {"restore"}}, {"keepRestore", true}})["data"];
  };
  service.SetOperatorData(ann.id, "restore", "now");
  // Bob's read must neither show the order nor use it up, as the next line still finds it.
  EXPECT_TRUE(Read(bob, ann, {"restore"}).empty());
  EXPECT_EQ(keepingRead()["restore"], "now");
  EXPECT_EQ(keepingRead()["restore"], "now");
  // A player may write "restore" as an empty text, which ends the order. Any other text is
  // refused, as the table of bad requests shows with "x".
  Ask(ann, "data/write", {{"data", {{"restore", ""}}}});
  EXPECT_TRUE(keepingRead().empty());

  // A game that never ends the order gets it once, or a forced restore would restart it for ever.
  service.SetOperatorData(ann.id, "restore", "again");
  // Read sends no keepRestore, so this one read both returns the order and removes it.
  EXPECT_EQ(Read(ann, ann, {"restore"})["restore"], "again");
  EXPECT_TRUE(keepingRead().empty());
}

TEST_F(ServiceTest, ABadRequestGetsItsErrorAndChangesNothing) {
  using enum ErrorCode;
  // Well-formed JSON, 100000 arrays deep. A parser or writer that calls itself for each level
  // could run out of stack on it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Several writes carry a valid "a" next to the bad part, so the reads after the loop can show
  // that no request was stored in part. The second case joins Ann's id to the secret part of Bob's
  // token. 18446744073709551615 is the largest unsigned 64-bit number and does not fit a signed
  // one. The "x" text is as long as the whole limit, so the JSON around it takes the body over.
  const std::tuple<Player, std::string, std::string, ErrorCode> cases[] = {
      {{}, "data/write", R"({"data":{"a":"1"}})", NotAuthenticated},
      {{"", ann.id + bob.token.substr(bob.id.size())},
       "data/write",
       R"({"data":{"a":"1"}})",
       NotAuthenticated},
      {{}, "files/welcome/en.jpg", "", NotAuthenticated},
      {ann, "data/erase", "{}", UnknownOperation},
      {ann, "data/write", R"({"data":{"a":"1")", InvalidRequest},
      {ann, "data/write", deep, InvalidRequest},
      {ann, "data/write", R"({"data":{"a":"1","b":2}})", InvalidRequest},
      {ann, "data/write", R"({"data":{"a":"1","restore":"x"}})", NotAuthorized},
      {ann, "data/write", R"({"data":{"a":"1","metadata":"x"}})", NotAuthorized},
      {ann, "data/write", R"({"data":{"a":")" + std::string(MaxRequestBytes, 'x') + "\"}}", RequestTooLarge},
      {ann, "data/read", R"({"playerId":"NOBODY","keys":[]})", AccountNotFound},
      {ann, "statistics/write", R"({"statistics":[{"name":"a","value":1},{"name":"likes","value":9}]})",
       NotAuthorized},
      {ann, "statistics/write", R"({"statistics":[{"name":"a","value":18446744073709551615}]})",
       InvalidRequest},
      // A zero byte would cut "likes" or "restore" short where a database server reads the text.
      {ann, "statistics/write", R"({"statistics":[{"name":"likes\u0000","value":9}]})", InvalidRequest},
      {ann, "data/write", R"({"data":{"restore\u0000":"x"}})", InvalidRequest},
      {ann, "data/write", R"({"data":{"a":"1\u0000"}})", InvalidRequest},
      {ann, "events/write", R"({"name":"a","body":{"b":)" + deep + "}}", InvalidRequest},
      {ann, "profile/name", R"({"displayName":"abcdefghijklmnopqrstuvwxyz"})", InvalidRequest},
      {ann, "profile/language", R"({"language":"ja","entity":{"id":")" + bob.id + "\"}}", NotAuthorized},
      {ann, "function", R"({"name":"Nothing","argument":{}})", UnknownOperation},
      {ann, "content/url", R"({"key":"../title.json"})", ContentNotFound},
      {ann, "files/welcome/../../title.json", "", ContentNotFound},
      {ann, "files/" + (world.content() / "title.json").string(), "", ContentNotFound},
      {{}, "login", R"({"customId":"","createAccount":true})", InvalidRequest},
  };
  for (const auto& [player, operation, body, code] : cases) {
    const Response response = Try(player, operation, body);
    // Names are compared instead of codes so that a failure can be read, and the body is cut to 80
    // characters because some of them are very long.
    EXPECT_EQ(ErrorName(response.error), ErrorName(code)) << operation << ' ' << body.substr(0, 80);
    EXPECT_FALSE(response.body.empty());
  }
  EXPECT_TRUE(Read(ann, ann, {"a"}).empty());
  EXPECT_TRUE(Statistic(ann, "a").is_null());
}

// Ann's 900 is replaced by -1, so Bob leads with 5. Were the best value kept, she would be first.
// Positions count from 0, and a start past the last entry gives an empty list, not an error.
TEST_F(ServiceTest, LeaderboardsRankTheLastValueWritten) {
  SetStatistic(ann, "LastLogin", 900);
  SetStatistic(bob, "LastLogin", 5);
  SetStatistic(ann, "LastLogin", -1);
  const auto page = [&](int start) {
    return Ask(ann, "leaderboard/read", {{"name", "LastLogin"}, {"start", start}, {"count", 10}})["entries"];
  };
  EXPECT_EQ(page(0)[0]["profile"]["playerId"], bob.id);
  EXPECT_EQ(page(1)[0]["value"], -1);
  EXPECT_EQ(page(1)[0]["position"], 1);
  EXPECT_EQ(page(2), Json::array());
}

TEST_F(ServiceTest, FollowingTagsBothSidesOnce) {
  EXPECT_TRUE(Function(ann, "FollowUser", {{"targetId", bob.id}}).isOk());
  // Following again succeeds but changes nothing: the follower figure below is still 1.
  EXPECT_TRUE(Function(ann, "FollowUser", {{"targetId", bob.id}}).isOk());
  EXPECT_EQ(Function(ann, "FollowUser", {{"targetId", ann.id}}).error, ErrorCode::InvalidRequest);
  EXPECT_EQ(Function(ann, "FollowUser", {{"targetId", "NOBODY"}}).error, ErrorCode::AccountNotFound);
  // Json{"follow"} is a list of one text, not the text itself.
  EXPECT_EQ(Ask(ann, "friends/read")["friends"][0]["tags"], Json{"follow"});
  EXPECT_EQ(Ask(bob, "friends/read")["friends"][0]["tags"], Json{"follower"});
  EXPECT_EQ(Statistic(bob, "follower"), 1);

  Function(ann, "CancelFollow", {{"targetId", bob.id}});
  EXPECT_TRUE(Ask(bob, "friends/read")["friends"].empty());
  // The figure must remain as 0. A removed one would read as null and fail the comparison.
  EXPECT_EQ(Statistic(bob, "follower"), 0);
}

TEST_F(ServiceTest, ABlockEndsFollowsAndRefusesNewOnes) {
  Function(ann, "FollowUser", {{"targetId", bob.id}});
  Function(bob, "BlockUser", {{"targetId", ann.id}});
  EXPECT_TRUE(Ask(ann, "friends/read")["friends"].empty());
  EXPECT_EQ(Function(ann, "FollowUser", {{"targetId", bob.id}}).error, ErrorCode::Blocked);
  // Ann asks and learns that Bob has blocked her, so the check works from the side of the blocked
  // player.
  EXPECT_EQ(Function(ann, "CheckBlock", {{"targetId", bob.id}}).body, R"({"result":"blocked"})");
}

TEST_F(ServiceTest, LikesAddUpToTheDailyCapOfEachSenderForEachTarget) {
  const Player cat = LogIn("CAT123456789");
  const auto like = [&](const Player& from, int value) {
    return Function(from, "SendLikes", {{"targetId", bob.id}, {"value", value}});
  };
  like(ann, 2);
  like(ann, 3);
  EXPECT_EQ(like(ann, 0).error, ErrorCode::InvalidRequest);
  EXPECT_EQ(Read(bob, bob, {"like"})["like"], (Json{{ann.id, 5}}.dump()));

  Ask(bob, "data/write", {{"data", {{"like", ""}}}});
  // Ann has given 5 of her 20 for today, so of this huge number 15 are counted and the next like
  // adds none, yet both requests succeed. Bob's emptied "like" text therefore holds 15, while his
  // "likes" figure goes from 5 to 20: clearing the text does not give the sender a new allowance.
  EXPECT_TRUE(like(ann, Arguments::MaxInt).isOk());
  EXPECT_TRUE(like(ann, 1).isOk());
  EXPECT_EQ(Read(bob, bob, {"like"})["like"], (Json{{ann.id, 15}}.dump()));
  EXPECT_EQ(Statistic(bob, "likes"), 20);
  // Cat has an allowance of her own, so Bob is at 24. A day later Ann may give again, which makes
  // 25.
  like(cat, 4);
  now += 24 * 60 * 60;
  like(ann, 1);
  EXPECT_EQ(Statistic(bob, "likes"), 25);
}

// A game that lost the answer sends the same likes again under the same id: they are given once, and only the
// service writes down which ids it has had.
TEST_F(ServiceTest, LikesSentAgainUnderTheirIdAreGivenOnce) {
  const auto like = [&](const std::string& id) {
    return Function(ann, "SendLikes", {{"targetId", bob.id}, {"value", 2}, {"sendId", id}});
  };
  EXPECT_TRUE(like("1").isOk());
  // The repeat is answered as a success, so the game can stop sending, but the figure stays at 2.
  EXPECT_TRUE(like("1").isOk());
  EXPECT_EQ(Statistic(bob, "likes"), 2);
  EXPECT_TRUE(like("2").isOk());
  EXPECT_EQ(Statistic(bob, "likes"), 4);
  EXPECT_EQ(Try(ann, "data/write", R"({"data":{"likeSends":"[]"}})").error, ErrorCode::NotAuthorized);

  // The oldest ids are let go, a few dozen sends on.
  const Player cat = LogIn("CAT123456789");
  // These 77 new ids go to another player and still push out "2", so the ids are not remembered
  // per target. Sent again, "2" then counts as new and lifts Bob from 4 to 6, which is far enough
  // below the daily 20 that the cap cannot hide it.
  for (int id = 3; id < 80; ++id) {
    Function(ann, "SendLikes", {{"targetId", cat.id}, {"value", 1}, {"sendId", std::to_string(id)}});
  }
  EXPECT_TRUE(like("2").isOk());
  EXPECT_EQ(Statistic(bob, "likes"), 6);
}

TEST_F(ServiceTest, AStoredLikeTextIsReadWithTheBoundsOfARequest) {
  Json crowded = Json::object();
  // Bob may write his own "like" text, so it can hold anything, here 5000 senders. The next like
  // does not fail on it: the text is dropped and begins again with Ann's 1 alone.
  for (int sender = 0; sender < 5000; ++sender) {
    crowded["P" + std::to_string(sender)] = 1;
  }
  Ask(bob, "data/write", {{"data", {{"like", crowded.dump()}}}});
  EXPECT_TRUE(Function(ann, "SendLikes", {{"targetId", bob.id}, {"value", 1}}).isOk());
  EXPECT_EQ(Read(bob, bob, {"like"})["like"], (Json{{ann.id, 1}}.dump()));
}

TEST_F(ServiceTest, OthersWritesCountTowardNoneOfAPlayersLimits) {
  Json keys = Json::object();
  Json statistics = Json::array();
  for (int key = 0; key < 64; ++key) {
    keys["k" + std::to_string(key)] = "v";
    statistics.push_back({{"name", "s" + std::to_string(key)}, {"value", key}});
  }
  // These come first, so that Bob already has a "like" text and two public figures when he writes
  // his own 64 keys and 64 statistics. Both writes must still fit.
  Function(ann, "SendLikes", {{"targetId", bob.id}, {"value", 1}});
  Function(ann, "FollowUser", {{"targetId", bob.id}});
  Ask(bob, "data/write", {{"data", keys}});
  Ask(bob, "statistics/write", {{"statistics", statistics}});
  // Bob is at his limit here. Writing a key that he already has adds none and is accepted, while
  // the new key on the next line is refused.
  Ask(bob, "data/write", {{"data", {{"k0", "again"}}}});
  EXPECT_EQ(Try(bob, "data/write", R"({"data":{"one":"more"}})").error, ErrorCode::LimitExceeded);
  EXPECT_EQ(Try(bob, "statistics/write", R"({"statistics":[{"name":"t","value":1}]})").error,
            ErrorCode::LimitExceeded);

  // What one account stores is bounded too, far above the game's save files.
  const std::string large(MaxRequestBytes - 64, 'x');
  Response last;
  // Stops at the first refusal, or after 10 rounds, when the check below fails. The JSON around
  // the text takes about 20 bytes and 64 were left for it, so each body stays under
  // MaxRequestBytes and the refusal must come from the total stored.
  for (int key = 0;
       key < 10 &&
       (last = Try(ann, "data/write", Json{{"data", {{"big" + std::to_string(key), large}}}}.dump())).isOk();
       ++key) {
  }
  EXPECT_EQ(last.error, ErrorCode::LimitExceeded);
  // A smaller value in place of a large one has to pass even at the limit, or a full account could
  // not shrink.
  EXPECT_TRUE(Try(ann, "data/write", Json{{"data", {{"big0", "small"}}}}.dump()).isOk());
}

TEST_F(ServiceTest, TheFollowerAndLikesFiguresAreTheServicesOwn) {
  Function(ann, "FollowUser", {{"targetId", bob.id}});
  // "follower" is passed over without an error and the rest of the request is stored, whereas
  // "likes" below gets the whole request refused.
  Ask(bob, "statistics/write",
      {{"statistics", {{{"name", "follower"}, {"value", 999}}, {{"name", "level"}, {"value", 3}}}}});
  EXPECT_EQ(Statistic(bob, "follower"), 1);
  EXPECT_EQ(Statistic(bob, "level"), 3);
  EXPECT_EQ(Try(bob, "statistics/write", R"({"statistics":[{"name":"likes","value":9}]})").error,
            ErrorCode::NotAuthorized);
}

TEST_F(ServiceTest, TwoServicesOnOneDatabaseServeOneWorld) {
  // A second service with nothing in common but the files and the clock. It accepts a token that
  // the first one gave out.
  Service other({world.database(), world.content(), [this] { return now; }});
  Function(ann, "SendLikes", {{"targetId", bob.id}, {"value", 2}});
  const Json seen = Json::parse(
      other.Handle({"statistics/read", bob.token, Json{{"names", {"likes"}}}.dump()}).body)["statistics"][0];
  EXPECT_EQ(seen["value"], 2);

  // A race does not show each time, hence the rounds. A sum of 2 would mean that one gift was
  // opened twice, and 0 that both attempts were turned away.
  for (int round = 0; round < 10; ++round) {
    service.GiveGift(ann.id, "gem_pouch", std::nullopt);
    std::atomic<int> opened = 0;
    const auto open = [&](Service& through) {
      opened += through.Handle({"inventory/open", ann.token, R"({"itemId":"gem_pouch"})"}).isOk() ? 1 : 0;
    };
    std::thread first(open, std::ref(service));
    std::thread second(open, std::ref(other));
    first.join();
    second.join();
    EXPECT_EQ(opened, 1);
  }
}

TEST_F(ServiceTest, AGiftOpensOnceAndNotAfterItExpires) {
  service.GiveGift(ann.id, "gem_pouch", std::nullopt);
  service.GiveGift(ann.id, "apology", now + 10);
  EXPECT_EQ(Ask(ann, "inventory/read")["items"].size(), 2U);
  EXPECT_EQ(Try(bob, "inventory/open", R"({"itemId":"gem_pouch"})").error, ErrorCode::ItemNotFound);
  EXPECT_TRUE(Try(ann, "inventory/open", R"({"itemId":"gem_pouch"})").isOk());
  EXPECT_EQ(Try(ann, "inventory/open", R"({"itemId":"gem_pouch"})").error, ErrorCode::ItemNotFound);
  // The clock now stands exactly at the expiry time, and the gift is already gone: it can be
  // opened before that second, not in it.
  now += 10;
  EXPECT_TRUE(Ask(ann, "inventory/read")["items"].empty());
  EXPECT_EQ(Try(ann, "inventory/open", R"({"itemId":"apology"})").error, ErrorCode::ItemNotFound);
}

TEST_F(ServiceTest, AQuestionnaireGiftGoesToTheCallerOnce) {
  for (int time = 0; time < 2; ++time) {
    // The playerId sent names Bob and is ignored. The second call succeeds too, but Ann still has
    // one item.
    EXPECT_TRUE(Function(ann, "GiveQuestionnairePresent", {{"playerId", "BOB123456789"}}).isOk());
  }
  EXPECT_EQ(Ask(ann, "inventory/read")["items"].size(), 1U);
  EXPECT_TRUE(Ask(bob, "inventory/read")["items"].empty());
}

TEST_F(ServiceTest, CurrencyNeverGoesBelowZero) {
  Edit("catalog.json", R"([{"itemId":"gems","itemClass":"Gift","displayName":"Gems","currency":{"GM":10}}])");
  Ask(ann, "catalog/read");
  service.GiveGift(ann.id, "gems", std::nullopt);
  Ask(ann, "inventory/open", {{"itemId", "gems"}});
  // The gift brought 10, and taking 7 leaves 3. Taking 4 more would give -1 and is refused as a
  // whole.
  EXPECT_EQ(Ask(ann, "currency/subtract", {{"currency", "GM"}, {"amount", 7}})["balance"], 3);
  EXPECT_EQ(Try(ann, "currency/subtract", R"({"currency":"GM","amount":4})").error,
            ErrorCode::InsufficientFunds);
}

TEST_F(ServiceTest, NewsComeInThePlayersLanguage) {
  Ask(ann, "profile/language", {{"language", "ja"}});
  EXPECT_THAT(Ask(ann, "title/news", {{"count", 3}}).dump(), HasSubstr("ようこそ"));
  EXPECT_THAT(Ask(bob, "title/news", {{"count", 3}}).dump(), HasSubstr("Welcome"));
  // With the clock at the start of 1970 there is no news to show, although one item was asked for.
  now = 0;
  EXPECT_TRUE(Ask(ann, "title/news", {{"count", 1}})["news"].empty());
}

TEST_F(ServiceTest, ABlankTitleKeyIsNeverServed) {
  Json title = Json::parse(std::ifstream(world.content() / "title.json"));
  const auto served = [&] { return Ask(ann, "title/data", {{"keys", {"version"}}})["data"]["version"]; };
  title["version"] = "1.2.3";
  Edit("title.json", title.dump());
  EXPECT_EQ(served(), "1.2.3");

  title["version"] = " ";
  Edit("title.json", title.dump());
  // The blank version is reported as a warning and the last good one stays in use. A service that
  // starts on this file has no earlier value to fall back on, so its constructor throws.
  EXPECT_EQ(served(), "1.2.3");
  EXPECT_THAT(warnings, HasSubstr("\"version\" is missing or blank"));
  EXPECT_THROW(Service({world.database(), world.content()}), std::runtime_error);
}

TEST(StorageTest, AReadOnlyDatabaseFileIsRefusedAtStart) {
  if (testing::World::IsShared()) {
    GTEST_SKIP() << "a database server has no file";
  }
  const testing::World world;
  // Creates the database file. The service is a temporary and is gone at the end of the statement,
  // before the file loses its write permission.
  Service({world.database(), world.content()}).Handle({"time"});
  std::filesystem::permissions(world.database(), std::filesystem::perms::owner_read);
  try {
    Service({world.database(), world.content()});
    ADD_FAILURE() << "a read-only file was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("read-only"));
  }
  EXPECT_EQ(testing::TestServer(world).Stop(0), 1);
}

}  // namespace
// A number of the neighbourhood that its field cannot hold is a fault of the file: none of it moves in.
TEST_F(ServiceTest, ANeighbourhoodWithANumberOutOfRangeMovesNobodyIn) {
  // Puts the numbers in as text, so that a test can use spellings and sizes that a Json value
  // would not write out.
  const auto file = [](const std::string& likes, const std::string& followsBack) {
    return R"({"players":[{"playerId":"n1","displayName":"N","created":"2026-03-05T19:08:00Z",)"
           R"("lastLogin":"2026-03-05T19:08:00Z","data":{"chara":"","layout":"","roomNews":""},)"
           R"("statistics":{"likes":)" +
           likes + R"(},"followsBackAfter":)" + followsBack + "}],\"follows\":[]}";
  };
  // 4294967296 is 2^32, and 9223372036854775808 is one more than a signed 64-bit number holds. The
  // others are an exponent form, a text and a fraction. One less than the large number is accepted
  // further down.
  const std::pair<std::string, std::string> refused[] = {
      {"1", "1e10"}, {"1", "4294967296"}, {"1", "\"2\""}, {"9223372036854775808", "1"}, {"1.5", "1"}};
  for (const auto& [likes, followsBack] : refused) {
    Edit("neighbourhood.json", file(likes, followsBack));
    EXPECT_THAT([&] { service.AddNeighbours(); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("not a whole number in range")))
        << likes << " " << followsBack;
  }
  // Had any of them moved in, this one would be there already.
  Edit("neighbourhood.json", file("9223372036854775807", "2"));
  EXPECT_EQ(service.AddNeighbours(), 1);
}

TEST_F(ServiceTest, NeighboursMoveInOnceAreVisitableAndSomeFollowBackAfterLikes) {
  EXPECT_GE(service.AddNeighbours(), 500);
  EXPECT_EQ(service.AddNeighbours(), 0);
  const Json page =
      Ask(ann, "leaderboard/read", {{"name", "LastLogin"}, {"start", 0}, {"count", 100}})["entries"];
  ASSERT_EQ(page.size(), 100u);
  const Json room =
      Ask(ann, "data/read", {{"playerId", "neighbour0000"}, {"keys", {"chara", "layout", "like"}}});
  EXPECT_TRUE(room["data"].contains("chara") && room["data"].contains("layout"));
  EXPECT_FALSE(room["data"].contains("like"));
  // The neighbours' login ids follow a simple pattern, and still no one can log in with them.
  EXPECT_EQ(Try({}, "login", R"({"customId":"neighbour:neighbour0000"})").error, ErrorCode::AccountNotFound);

  // Each neighbour either never follows back, or does so after one or two likes from the same player.
  int followedBack = 0;
  for (int i = 0; i < 30; ++i) {
    const std::string id = fmt::format("neighbour{:04}", i);
    // Two likes are enough for each neighbour that follows back at all, so afterwards the outcome
    // is settled for all 30.
    for (int like = 0; like < 2; ++like)
      EXPECT_TRUE(Function(ann, "SendLikes", {{"targetId", id}, {"value", 1}}).isOk());
  }
  // Ann follows nobody, so each entry in her list is a neighbour who followed her and carries that
  // one tag. The count must lie strictly between 0 and 30 and match her public figure. Bob sent no
  // likes and gets no followers.
  const Json friends = Ask(ann, "friends/read")["friends"];
  for (const Json& entry : friends) {
    EXPECT_EQ(entry["tags"], Json::array({"follower"}));
    ++followedBack;
  }
  EXPECT_GT(followedBack, 0);
  EXPECT_LT(followedBack, 30);
  EXPECT_EQ(Statistic(ann, "follower"), followedBack);
  EXPECT_TRUE(Ask(bob, "friends/read")["friends"].empty());
}

}  // namespace backend
