/*
 * Puts a login, a leaderboard read and the gift box behind buttons. A press starts a routine that
 * awaits the service, and an error ends that routine with a log line. The gift scene also loads
 * the room beside itself in a routine of its own, which its button does not wait for.
 */
#include "devtools/scenes/ServerScenes.h"

#include "devtools/scenes/RoomStage.h"
#include "devtools/servertest/ServerTest.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/gifts/GiftBoxPopup.h"
#include "online/server/Connecting.h"
#include "online/server/PlayerStatistics.h"
#include "online/server/ServerManager.h"
#include "ui/popup/PopupManager.h"

void Tests_LeaderBoardCheck::OnCreated() {
  using namespace kit;
  BuildScreen("Tests_LeaderBoardCheck",
              {TestField("userId", "userId (custom id)", _userId),
               TestButton("login", "Login",
                          [this] {
                            // The id is taken at the press, so later typing does not change a
                            // login already under way.
                            userId = TextOf(_userId);
                            StartRoutine(Login());
                          }),
               TestField("count", "maxNumber (10)", _count),
               TestField("statistic", "statisticName (qorvRank)", _statistic),
               TestField("start", "startPosition (0)", _start), TestButton("read", "GetLeaderBoard", [this] {
                 // Each argument has its own fallback: with all three fields empty this reads 10
                 // entries of qorvRank from position 0.
                 const std::string name = TextOf(_statistic);
                 StartRoutine(GetLeaderBoard(NumberOf(_count).value_or(10), name.empty() ? "qorvRank" : name,
                                             NumberOf(_start).value_or(0)));
               })});
  Mgr::Setup();
}

Routine<> Tests_LeaderBoardCheck::Login() {
  return ServerTest::LogAsync(userId);
}

Routine<> Tests_LeaderBoardCheck::GetLeaderBoard(int maxNumber, std::string statisticName,
                                                 int startPosition) {
  const auto answer = co_await Mgr::Server().GetLeaderboardUsers(maxNumber, statisticName, startPosition);
  if (answer.isError) co_return Log::Error("{}", answer.errorName());
  for (const auto& entry : answer.content.entries) {
    const auto& lastLogin = entry.profile.lastLogin;
    // A player with no last login leaves the third part empty, as in "0:abc::12".
    Log::Info("{}:{}:{}:{}", entry.position, entry.profile.playerId, lastLogin ? lastLogin->ToString() : "",
              entry.value);
  }
}

void PopupTest2::OnCreated() {
  using namespace kit;
  BuildScreen("PopupTest2", {TestButton("testGift", "TestGift", [this] { StartRoutine(TestGift()); })});
  StartRoutine(SetupRoom());
}

Routine<> PopupTest2::SetupRoom() {
  main = co_await RoomStage::Require(/*withMenu=*/false);
}

Routine<> PopupTest2::TestGift() {
  const auto gifts = co_await WhileConnecting(Mgr::Server().FetchUserGifts());
  if (gifts.isError) co_return Log::Info("Fails: {}", gifts.errorName());
  const Handle<GiftBoxPopup> popup = Mgr::Popup().AddStack<GiftBoxPopup>();
  // The room may still be loading here, or have none to give; the popup then gets an empty reward
  // manager handle instead of `main` being followed through nothing.
  popup->Setup(gifts.content, main ? main->rewardManager : Handle<RewardManager>());
}
