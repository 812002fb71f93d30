/*
 * Checks how rooms for random visits are stocked from leaderboard pages, and how the game copes
 * with what other players' data may hold. The fixture logs in and fills the service's database
 * with neighbours through a second service object. The stock is refilled a page at a time, and an
 * index walks through it as visits take players out. The plain tests at the end call static
 * helpers and need no login.
 */
#include <gmock/gmock.h>

#include "backend/Service.h"
#include "online/friends/CachedUserCandidates.h"
#include "online/friends/menu/NamePlates.h"
#include "online/friends/profile/ProfilePopup.h"
#include "online/friends/visit/FriendState.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"

namespace {

// Only the ID and the priority matter to the callers; the dates stay at their default and the
// statistics empty.
std::shared_ptr<QorvUserInfo> Player(std::string id, float priority) {
  auto player = std::make_shared<QorvUserInfo>(std::move(id), std::nullopt, DateTime(), DateTime(),
                                               std::vector<platform::Statistic>{});
  player->priority = priority;
  return player;
}

class FriendsTest : public OnlineTest {
protected:
  FriendsTest() {
    LogIn();
    backend::Service({world.database(), world.content()}).AddNeighbours();
    save.play().rankData.qorvRank = 12;
  }

  ServerManager& server = Mgr::Server();
  SaveManager& save = Mgr::Save();
};

TEST_F(FriendsTest, RandomVisitsWalkFivePagesOfNeighboursAndStartAgain) {
  CachedUserCandidates& rooms = server.userCandidates;
  // A muted player has to stay out of every refill.
  save.user().muteUserIds.insert("neighbour0001");
  std::set<std::string> seen;
  std::vector<int> pages;
  for (int refill = 0; refill < 6; ++refill) {
    // Pretends that the whole stock has been handed out, so the next call must read a new page. On
    // the first round the stock is still empty and the index 0.
    rooms.nextVisitIndex = static_cast<int>(rooms.cachedRandomUsers.size());
    const auto first = Await(rooms.GetRandomVisitUser());
    ASSERT_FALSE(first.isError);
    pages.push_back(rooms.nowPage);
    EXPECT_GE(rooms.cachedRandomUsers.size(), 50U);
    for (const auto& user : rooms.cachedRandomUsers) {
      EXPECT_FALSE(user->noSocial);
      EXPECT_NE(user->backendId, "neighbour0001");
      seen.insert(user->backendId);
    }
    // The stock is handed out in order, one at a time.
    EXPECT_EQ(Await(rooms.GetRandomVisitUser()).content, rooms.cachedRandomUsers.at(1));
  }
  // The number is that of the page to read next, so it is 1 after the first refill and returns to
  // 0 after the fifth; the sixth reads the first page again.
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 0, 1}));
  // Five pages of at least 50 give about this many only if they hardly overlap.
  EXPECT_GT(seen.size(), 250U);

  const auto room = Await(rooms.GetRandomRoomInfo());
  ASSERT_FALSE(room.isError);
  EXPECT_FALSE(room.content->chara.allCharacters().empty());
  EXPECT_FALSE(room.content->layout.infos.empty());
}

TEST_F(FriendsTest, TwoRefillsAtOnceReadOnePageAndShareIt) {
  CachedUserCandidates& rooms = server.userCandidates;
  const Task<bool> recommendations = owner.StartRoutine(rooms.FillStock());
  // Asks while the first refill is still on its way, so it has to wait for that one instead of
  // reading a page itself.
  const Task<ConnRes<std::shared_ptr<QorvUserInfo>>> visit = owner.StartRoutine(rooms.GetRandomVisitUser());
  // The limit turns a routine that never ends into a failed assertion instead of a hang.
  for (int frame = 0; (recommendations.isRunning() || visit.isRunning()) && frame < 600; ++frame) Frames(1);
  ASSERT_FALSE(recommendations.isRunning() || visit.isRunning());
  // Takes the result straight from the task, without a coroutine to await it. That needs a
  // finished task, hence the assertion before it.
  EXPECT_TRUE(recommendations.operator co_await().await_resume());
  const auto visited = visit.operator co_await().await_resume();
  ASSERT_FALSE(visited.isError);
  // One page was read, its best match went to the visit, and the rest stays in order for the next.
  EXPECT_EQ(rooms.nowPage, 1);
  // A second read would have made the page 2 and could have replaced the stock that this player
  // came from.
  EXPECT_EQ(visited.content, rooms.cachedRandomUsers.at(0));
  EXPECT_EQ(rooms.nextVisitIndex, 1);
  EXPECT_EQ(Await(rooms.GetRandomVisitUser()).content, rooms.cachedRandomUsers.at(1));
}

TEST_F(FriendsTest, AVisitBuildsNoMoreThanTheLargestRoomHoldsAndTheNeighboursFitInIt) {
  // The fresh room with every upgrade of the shop bought.
  EXPECT_EQ(FriendState::MostPals(), 20);
  EXPECT_EQ(FriendState::MostPieces(), 50);
  CachedUserCandidates& rooms = server.userCandidates;
  ASSERT_TRUE(Await(rooms.FillStock()));
  for (const auto& player : rooms.cachedRandomUsers) {
    const auto room = Await(server.GetUserRoomInfo(player));
    ASSERT_FALSE(room.isError);
    EXPECT_LE(room.content->layout.numberOfPlaces(), FriendState::MostPieces()) << player->backendId;
    // Pals in the box do not stand in the room, so they do not count towards the limit.
    EXPECT_LE(std::ranges::count_if(room.content->chara.allCharacters(),
                                    [](const auto& pal) { return !pal->inBox; }),
              FriendState::MostPals())
        << player->backendId;
  }
}

TEST_F(FriendsTest, AFailedPageIsAnErrorAndStillTurnsThePage) {
  CachedUserCandidates& rooms = server.userCandidates;
  platform::FailNext("leaderboard/read", "Timeout");
  const auto failed = Await(rooms.GetRandomRoomInfo());
  EXPECT_TRUE(failed.isError);
  EXPECT_EQ(failed.errorCode, ErrorCode::None);
  // The page turns despite the failure, so a page that cannot be read does not block the ones
  // after it.
  EXPECT_EQ(rooms.nowPage, 1);
  EXPECT_FALSE(Await(rooms.GetRandomRoomInfo()).isError);
}

TEST_F(FriendsTest, AProfileWithTheLeastCountsStillOpens) {
  const auto player = Player("stranger", 0);
  // The least int has no positive counterpart, so negating it or subtracting from it would
  // overflow.
  player->totalCharacter = std::numeric_limits<int>::min();
  player->numberOfQorvEat = std::numeric_limits<int>::min();
  const Handle<ProfilePopup> popup = Mgr::Popup().PushStack<ProfilePopup>();
  popup->UpdateInfo(player, true);
  EXPECT_TRUE(Mgr::Popup().current().As<ProfilePopup>());
}

TEST(VisitCandidates, OnlyPoorMatchesGoAndNeverBelowTheLeast) {
  struct Case {
    int good, poor, least;
    std::size_t left;
  };
  for (const Case& c : {Case{40, 20, 50, 50}, Case{10, 5, 50, 15}, Case{60, 30, 50, 60}}) {
    UserInfoList players;
    for (int i = 0; i < c.good; ++i) players.push_back(Player("good" + std::to_string(i), 10));
    // Priorities fall from -31 by one each, so "poor0" is the best of the poor and comes right
    // after the good ones.
    for (int i = 0; i < c.poor; ++i) players.push_back(Player("poor" + std::to_string(i), -31.0f - i));
    // With 40 good, 20 poor and a least of 50, ten poor ones go. With 10 and 5 there are too few
    // already, so all 15 stay. With 60 and 30 the good ones suffice and all the poor go.
    CachedUserCandidates::ThinOut(players, c.least);
    EXPECT_EQ(players.size(), c.left);
    // The best of the poor ones stay.
    if (c.poor > 0 && players.size() > static_cast<std::size_t>(c.good))
      EXPECT_EQ(players.at(c.good)->backendId, "poor0");
  }
}

TEST(ProfilePopups, CompletionRoundsHalvesToTheEvenPercent) {
  // 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38; rounding halves up
  // would give 13 for the first.
  EXPECT_EQ(ProfilePopupBase::CompletionPercent(1, 8), 12);
  EXPECT_EQ(ProfilePopupBase::CompletionPercent(3, 8), 38);
  EXPECT_EQ(ProfilePopupBase::CompletionPercent(8, 8), 100);
  // A negative count is held at 0, and a total of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(ProfilePopupBase::CompletionPercent(-5, 8), 0);
  EXPECT_EQ(ProfilePopupBase::CompletionPercent(3, 0), 0);
}

TEST(NamePlates, AnotherPlayersCountsShowNoNonsense) {
  constexpr int Top = std::numeric_limits<int>::max();
  EXPECT_EQ(CountText(-3), "-");
  // The sign is checked before our own likes are added, as -3 and 5 would make a believable 2.
  EXPECT_EQ(CountText(-3, 5), "-") << "our likes do not make a false count true";
  EXPECT_EQ(CountText(12, 3), "15");
  EXPECT_EQ(CountText(Top - 1, 10), fmt::format("{}", Top)) << "stops at the top instead of wrapping";
}

}  // namespace
