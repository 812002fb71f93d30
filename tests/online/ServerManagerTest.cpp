/*
 * Drives ServerManager and its helpers through logins, stored data, likes, friends, gifts and
 * news, once on each kind of server. LogIn also switches the current player, so the order of
 * logins decides on whose behalf the next call is made, while the local save is the same object
 * throughout. FailNext arms a single failure for the next call of the named kind, which is why it
 * stands right before the call it is meant for. Gifts are placed by writing to the service's
 * database directly.
 */
#include <gmock/gmock.h>

#include "backend/Service.h"
#include "online/gifts/GiftClaims.h"
#include "online/news/NewsManager.h"
#include "platform/service/ServiceClient.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"

namespace {

/// Every test runs against the embedded service and against a real server.
class ServerManagerTest : public OnlineTest, public testing::WithParamInterface<bool> {
protected:
  // True asks for the real server, which the suffix Http below stands for.
  ServerManagerTest() : OnlineTest(GetParam()) {}

  // Works on the same database as the server under test, so a gift given here appears at the next
  // fetch.
  backend::Service Operator() { return backend::Service({world.database(), world.content()}); }
  void Write(const std::string& key, const std::string& value) {
    EXPECT_FALSE(Await(platform::Service().Call("data/write", {{"data", {{key, value}}}})).isError);
  }

  ServerManager& server = Mgr::Server();
  SaveManager& save = Mgr::Save();
};

// The prefix is empty, so the names end in /Embedded or /Http.
INSTANTIATE_TEST_SUITE_P(, ServerManagerTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Http" : "Embedded"; });

TEST_P(ServerManagerTest, AFailedLoginKeepsTheEarlierOne) {
  EXPECT_EQ(Await(server.FetchTitleData()).errorName(), "NotAuthenticated");
  EXPECT_FALSE(server.isLoggedIn());
  const std::string ann = LogIn();

  const int64_t before = Time::frame();
  EXPECT_EQ(Await(server.Login("NOBODY", false)).errorCode, ErrorCode::AccountNotFound);
  // Even a refused login takes exactly one frame, so the caller is never answered within its own
  // call.
  EXPECT_EQ(Time::frame(), before + 1);
  platform::FailNext("login", "Timeout");
  EXPECT_EQ(Await(server.Login("BOB", true)).errorCode, ErrorCode::Timeout);
  platform::Service().titleId.clear();
  EXPECT_EQ(Await(server.Login("BOB", true)).errorCode, ErrorCode::NotConfigured);

  // None of the three failures may replace Ann's session, which still fetches data.
  EXPECT_EQ(server.myBackendId(), ann);
  EXPECT_EQ(Await(server.FetchTitleData()).content.data.size(), 7U);
}

TEST_P(ServerManagerTest, TheClockCountsWholeSecondsFromTheServersTime) {
  // Without a login there is no server time yet, and the clock stands in year 1.
  EXPECT_EQ(server.Now().year(), 1);
  LogIn();
  const DateTime start = server.Now_Utc();
  // Only the embedded service starts at a time known beforehand.
  if (!GetParam()) EXPECT_EQ(start, StartUtc);
  Seconds(2.5f);
  // Two and a half seconds count as two, because the fraction is cut off. The game's local time is
  // UTC plus nine hours.
  EXPECT_EQ(server.Now_Utc(), start.AddSeconds(2));
  EXPECT_EQ(ServerClock::Now(), server.Now_Utc().AddHours(9));
}

TEST_P(ServerManagerTest, ABackupComesBackWholeButAVisitorSeesOnlyTheRoom) {
  const std::string ann = LogIn();
  save.chara().AddNewCharacter(true);
  EXPECT_FALSE(Await(server.UpdateUserData(save)).isError);
  // The key is stored in capitals without its blanks, the full-width one included, so this becomes
  // ABCD12.
  Await(server.UpdateBackupInfo("ab cd　12", DateTime(2025, 3, 5, 19, 8, 9)));
  EXPECT_EQ(Await(server.FetchUserData()).content.Find("chara"), save.accessor(SaveFile::Chara).ToBase64());
  EXPECT_EQ(Await(server.FetchBackupData()).content->ToString(),
            "key: ABCD12, executedDate: 2025/03/05 19:08:09");

  LogIn("BOB");
  EXPECT_EQ(Await(server.FetchUserData(ann)).content.data.size(), 2U);
  EXPECT_FALSE(Await(server.FetchBackupData(ann)).content);
  EXPECT_TRUE(Await(server.GetUserRoomInfo(ann)).content->chara.mainCharaData());
}

TEST_P(ServerManagerTest, MissingOrUnreadableDataIsAnErrorWithoutACode) {
  // An error with the code None means that the call went through but brought nothing usable,
  // unlike the Timeout at the end of the test, which keeps its code.
  const auto hasNoData = [](const auto& answer) {
    return answer.isError && answer.errorCode == ErrorCode::None;
  };
  const std::string ann = LogIn();
  EXPECT_TRUE(hasNoData(Await(server.GetRoomNewsData(ann))));
  EXPECT_TRUE(hasNoData(Await(server.GetUserRoomInfo("NOBODY"))));
  EXPECT_TRUE(hasNoData(Await(server.FetchLikes())));
  Write("chara", "not Base64!");
  EXPECT_TRUE(hasNoData(Await(server.GetUserRoomInfo(ann))));

  const auto graduate = save.chara().AddNewCharacter(true);
  Await(server.UpdateRoomNewsData(graduate));
  // The upload carries isTarget switched off, but must do so on a copy: the player's own character
  // keeps it.
  EXPECT_TRUE(graduate->isTarget());
  const auto uploaded = Await(server.GetRoomNewsData(ann)).content.lastCharaData;
  ASSERT_TRUE(uploaded);
  EXPECT_FALSE(uploaded->isTarget());
  platform::FailNext("data/read", "Timeout");
  EXPECT_EQ(Await(server.GetRoomNewsData(ann)).errorCode, ErrorCode::Timeout);
}

TEST_P(ServerManagerTest, LikesReachTheirTargetUntilCleared) {
  const std::string bob = LogIn("BOB");
  const std::string ann = LogIn();
  int sent = 0;
  server.SendLikes(bob, 3, [&] { ++sent; });
  // Sending zero likes does not call back, so sent ends at 1 and not 2.
  server.SendLikes(bob, 0, [&] { ++sent; });
  LogIn("BOB");
  EXPECT_EQ(sent, 1);

  // Bob follows Ann and caches his lists before the report is set, so that it can name her as a
  // sender he knows.
  Await(server.FollowUser(ann));
  Await(server.friendList.CacheBothList());
  server.likesReport.SetReport(Await(server.FetchLikes()).content);
  EXPECT_EQ(server.likesReport.knownUserInfo->backendId, ann);
  EXPECT_EQ(server.likesReport.totalLikes, 3);
  Await(server.FetchStatistic());
  EXPECT_EQ(save.user().likes, 3);

  EXPECT_TRUE(Await(server.ClearLikeData()));
  // Cleared likes answer with Unknown, not with the None of a player who never had any. An entry
  // of the wrong shape is answered the same way.
  EXPECT_EQ(Await(server.FetchLikes()).errorCode, ErrorCode::Unknown);
  Write("like", R"({"X": [1]})");
  EXPECT_EQ(Await(server.FetchLikes()).errorCode, ErrorCode::Unknown);
}

TEST_P(ServerManagerTest, OnlyAWillingPlayerOfRankFourIsPublicAndAlwaysInUtc) {
  LogIn();
  const auto lastLogin = [&] {
    return Await(server.GetLeaderboardUsers(1, "LastLogin", 0)).content.entries.at(0).value;
  };
  save.play().rankData.qorvRank = 3;
  server.UpdateStatistics(server.CurrentStatistics());
  // Below rank 4 the posted value is -1, which hides the real login time.
  EXPECT_EQ(lastLogin(), -1);

  save.play().rankData.qorvRank = 4;
  // Packed from UTC, since Now() would be nine hours ahead.
  const int packed = PlayerStatistics::CreateLastLoginValue(server.Now_Utc());
  Await(server.UpdateRoomPermission(true));
  EXPECT_EQ(lastLogin(), packed);
  // Refusing random visits hides the player again at the next post, although the rank still
  // suffices.
  save.cached().config.muteRndVisit = true;
  server.SendLastLogin();
  EXPECT_EQ(lastLogin(), -1);
}

TEST_P(ServerManagerTest, TheFriendCacheSharesMutualsAndLeavesOutTheMuted) {
  const std::string ann = LogIn();
  const std::string bob = LogIn("BOB");
  Await(server.UpdateUserName("ぼぶ"));
  Await(server.FollowUser(ann));
  // LogIn gives Cat's id for the mute list and also makes Cat the current player, so the follow
  // below is Cat's and not Bob's.
  save.user().muteUserIds.insert(LogIn("CAT"));
  Await(server.FollowUser(ann));
  LogIn();
  Await(server.FollowUser(bob));

  CachedFriendList& friends = server.friendList;
  EXPECT_TRUE(Await(friends.CacheBothList()));
  // The lists hold pointers, so they are equal only if Bob is one shared object in both. Cat
  // follows Ann too, but is muted and so missing.
  EXPECT_EQ(friends.followUsers, friends.followerUsers);
  EXPECT_EQ(friends.followUsers.at(0)->UserName(), "ぼぶ");
  // The account holds the name with a closing bracket, which UserName() leaves out.
  EXPECT_EQ(Await(server.GetAccountInfo(bob)).content.displayName, "ぼぶ]");

  platform::FailNext("friends/read", "Timeout");
  EXPECT_FALSE(Await(friends.CacheBothList()));
  // The failure hits the list of followed users alone. Its earlier entries stay, so Bob can still
  // be removed from it below.
  EXPECT_TRUE(friends.isFollowerCacheSuccess() && !friends.isCacheSuccess());
  EXPECT_TRUE(friends.RemoveFollowUser(*friends.followUsers.at(0)));
  EXPECT_EQ(Await(server.CheckBlock("NOBODY")), "error");
}

TEST_P(ServerManagerTest, FollowingStopsAtTheLimitAndTellsOfAFailure) {
  const auto bob = Await(server.GetUserInfo(LogIn("BOB"))).content;
  const auto cat = Await(server.GetUserInfo(LogIn("CAT"))).content;
  LogIn();
  Await(server.friendList.CacheBothList());
  save.play().passive.maxFavoriteList = 1;
  int followed = 0;
  const auto followAndCountPopups = [&](const auto& user) {
    server.FollowUser(user, [&] { ++followed; });
    Seconds(1);
    // Counted before the popups are hidden, so that each call starts from an empty stack.
    const int popups = Mgr::Popup().countOfStack();
    Mgr::Popup().HideAllPopups();
    Seconds(1);
    return popups;
  };
  platform::FailNext("function", "Timeout");
  // The lost call tells of its failure, the second try follows Bob silently, and Cat meets the
  // limit of 1 and gets a popup. Only the success runs the callback.
  EXPECT_EQ(followAndCountPopups(bob), 1);
  EXPECT_EQ(followAndCountPopups(bob), 0);
  EXPECT_EQ(followAndCountPopups(cat), 1);
  EXPECT_EQ(followed, 1);
  EXPECT_EQ(server.friendList.followUsers, UserInfoList{bob});
  EXPECT_EQ(Mgr::UI().lockCount(), 0);
}

TEST_P(ServerManagerTest, PoorCandidatesAreThinnedOutOnlyDownToTheMinimum) {
  for (const int rank : {50, 5, 400, 300}) {
    LogIn("RANK" + std::to_string(rank));
    save.play().rankData.qorvRank = rank;
    Await(server.UpdateStatisticsAsync(server.CurrentStatistics()));
  }
  // Back to the first player, whose rank is now 5 locally. The others have ranks 5, 400 and 300:
  // 400 is thinned out, and 300 stays because dropping it too would leave fewer than the minimum
  // of two.
  LogIn("RANK50");
  save.play().rankData.qorvRank = 5;
  server.friendList.minSampleNumber = 2;
  EXPECT_TRUE(Await(server.friendList.CacheFollowCandidate()));
  const auto hasRank = [](int rank) { return testing::Pointee(testing::Field(&QorvUserInfo::rank, rank)); };
  EXPECT_THAT(server.friendList.friendCandidateUsers, testing::ElementsAre(hasRank(5), hasRank(300)));
}

TEST_P(ServerManagerTest, EveryShippedGiftIsReadableAndOpensOnce) {
  const std::string ann = LogIn();
  Operator().GiveGift(ann, "apology", *backend::ParseTime("2999-01-01T15:00:00Z"));
  for (const char* item : {"coin_purse", "gem_pouch"}) Operator().GiveGift(ann, item, std::nullopt);
  Await(server.CheckQuestionnairePresent());
  Await(server.GiveQuestionnairePresent());

  const auto gifts = Await(server.FetchUserGifts()).content;
  // Three gifts come from the operator and two from the questionnaire calls.
  ASSERT_EQ(gifts.size(), 5U);
  // 15:00 UTC on January 1 is midnight of January 2 at nine hours ahead.
  EXPECT_EQ(gifts[0].limitDate, DateTime(2999, 1, 2));
  EXPECT_EQ(gifts[0].reward.size(), 2U);
  EXPECT_FALSE(gifts[1].hasExpiration());
  EXPECT_FALSE(Await(server.ReceiveGift("apology")).isError);
  EXPECT_EQ(Await(server.ReceiveGift("apology")).errorCode, ErrorCode::ItemNotFound);
}

TEST_P(ServerManagerTest, AClaimLeftOverIsGrantedOnlyWhenTheGiftWasOpened) {
  const std::string ann = LogIn();
  for (int copy = 0; copy < 2; ++copy) Operator().GiveGift(ann, "coin_purse", std::nullopt);
  Operator().GiveGift(ann, "gem_pouch", std::nullopt);
  const auto gifts = Await(GiftClaims::Fetch()).content;
  ASSERT_EQ(gifts.size(), 3U);

  // One purse opened before the game died, a pouch whose call never arrived, and a withdrawn gift.
  ASSERT_TRUE(GiftClaims::Note(save, gifts[0], 2));
  EXPECT_FALSE(Await(server.ReceiveGift("coin_purse")).isError);
  ASSERT_TRUE(GiftClaims::Note(save, gifts[2], 1));
  save.flag().SetStrFlag("giftClaim:1:withdrawn", true);
  const int coins = save.inplay().coin, gems = save.item().gem();

  EXPECT_EQ(Await(GiftClaims::Fetch()).content.size(), 2U);
  EXPECT_EQ(save.inplay().coin, coins + 3000);
  EXPECT_EQ(save.item().gem(), gems);
  EXPECT_THAT(save.flag().strFlags, testing::Not(testing::Contains(testing::StartsWith("giftClaim:"))));

  // The first Fetch settled and removed the claims, so a second one must not pay again.
  Await(GiftClaims::Fetch());
  EXPECT_EQ(save.inplay().coin, coins + 3000);
}

TEST_P(ServerManagerTest, OnlyALostAnswerLeavesAClaimBehind) {
  const std::string ann = LogIn();
  Operator().GiveGift(ann, "coin_purse", std::nullopt);
  Operator().GiveGift(ann, "gem_pouch", std::nullopt);
  const auto gifts = Await(GiftClaims::Fetch()).content;
  ASSERT_EQ(gifts.size(), 2U);
  const int coins = save.inplay().coin, gems = save.item().gem();

  // The purse is gone by the time it is opened, as after its deadline; the pouch opens, but the answer
  // is lost on the way back.
  EXPECT_FALSE(Await(server.ReceiveGift("coin_purse")).isError);
  ASSERT_TRUE(GiftClaims::Note(save, gifts[0], 1));
  const auto refused = Await(server.ReceiveGift("coin_purse"));
  ASSERT_EQ(refused.errorCode, ErrorCode::ItemNotFound);
  // A definite refusal drops the claim. Left in place, it would say one copy while the box holds
  // none, and Fetch would take the purse for opened and pay its coins.
  GiftClaims::Conclude(save, gifts[0], refused);
  ASSERT_TRUE(GiftClaims::Note(save, gifts[1], 1));
  EXPECT_FALSE(Await(server.ReceiveGift("gem_pouch")).isError);
  // After a timeout nobody knows whether the pouch was opened, so the claim stays and nothing is
  // granted yet. The next Fetch finds the pouch gone and pays the 100 gems.
  GiftClaims::Conclude(save, gifts[1], ConnRes<>::Failure(ErrorCode::Timeout));
  EXPECT_EQ(save.item().gem(), gems);

  EXPECT_TRUE(Await(GiftClaims::Fetch()).content.empty());
  EXPECT_EQ(save.inplay().coin, coins);
  EXPECT_EQ(save.item().gem(), gems + 100);
}

TEST_P(ServerManagerTest, NewsAreUnreadUntilSeenAndTheirGiftsTaken) {
  NewsManager& news = Mgr::News();
  LogIn();
  Await(server.SetLanguage("zh-cn"));
  Await(news.FetchLatestNews());
  EXPECT_EQ(news.fetchedNews.back().title, "話語有五種滋味");

  for (const QorvNews& item : news.fetchedNews) save.cached().newsKeys.insert(item.key);
  // Each key counts as seen, but a gift not yet taken keeps its news unread.
  EXPECT_TRUE(news.HasUnreadNews());
  for (const QorvNews& item : news.fetchedNews) {
    if (!item.gifts.empty()) save.flag().newsGiftReceivedKeys.insert(item.key);
  }
  // News for a version later than the game's own does not count as unread.
  news.fetchedNews.push_back({.key = "future", .version = QorvVersion("99.0.0")});
  EXPECT_FALSE(news.HasUnreadNews());
}

TEST_P(ServerManagerTest, ANewsPictureIsCachedAndABrokenCopyIsFetchedAgain) {
  NewsManager& news = Mgr::News();
  LogIn();
  const auto loadAfresh = [&](const char* key) {
    // Setup makes the manager start over, so the picture has to come from the disk or the service.
    news.Setup();
    return static_cast<bool>(Await(news.LoadSprite(key)));
  };
  EXPECT_TRUE(loadAfresh("welcome/ja.jpg"));
  // In the cache the slash of the key becomes an underscore.
  FileSystem::Current().Replace(Paths::cache() / "welcome_ja.jpg", "broken");
  EXPECT_TRUE(loadAfresh("welcome/ja.jpg"));
  // A key that climbs out of its folder loads nothing.
  EXPECT_FALSE(loadAfresh("../content/files/welcome/default.jpg"));

  // The cached picture needs no call, so the armed failure is still waiting when the uncached one
  // is asked for.
  platform::FailNext("files", "Timeout");
  EXPECT_TRUE(loadAfresh("welcome/ja.jpg"));
  EXPECT_FALSE(loadAfresh("welcome/ko.jpg"));
}

}  // namespace
