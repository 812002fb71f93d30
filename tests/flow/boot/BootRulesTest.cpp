/*
 * Checks the rules around the start of the game: logging in, repairing or wiping saves, fetching
 * server data, reading a maintenance notice, sorting out links and insetting tall screens. The
 * online tests work on the managers reached through Mgr, on the preferences and on files in the
 * data folder, and wait with Await or by letting time pass. The questionnaire and screen tests
 * replace values that outlive them and put them back at their end.
 */
#include "core/save/QorvPrefs.h"
#include "core/save/SaveUtils.h"
#include "engine/files/Preferences.h"
#include "flow/boot/Account.h"
#include "flow/boot/AsyncServerDataFetchFlow.h"
#include "flow/boot/SaveCheck.h"
#include "flow/boot/SaveRepairs.h"
#include "flow/boot/ScreenInitializer.h"
#include "flow/boot/TitleData.h"
#include "flow/device/DynamicLinkReceiver.h"
#include "flow/version/VersionManager.h"
#include "platform/desktop/Desktop.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"

namespace {

using BootTest = OnlineTest;

TEST_F(BootTest, AnIdThatSurvivesInEitherPlaceKeepsItsAccount) {
  Await(Boot::Login());
  const std::string id = Mgr::Save().user().userId, player = Mgr::Server().myBackendId();
  // Were the id empty, the comparisons below could hold without proving anything.
  ASSERT_EQ(id.size(), 12u);

  // The id is kept in the preferences and in the user save. Here the first copy is lost and
  // further down the second; login has to restore it from the other one, and the unchanged backend
  // id shows that no new account was made.
  Preferences::Remove(QorvPrefs::Key_UserId);
  Await(Boot::Login());
  EXPECT_EQ(QorvPrefs::TryGetUserId(), id);

  Mgr::Save().user().userId = "";
  Await(Boot::Login());
  EXPECT_EQ(Mgr::Save().user().userId, id);
  EXPECT_EQ(Mgr::Server().myBackendId(), player);
}

TEST_F(BootTest, ABrokenFileOfAPlayerWhoNeverGotInIsSimplyMadeAgain) {
  Await(Boot::CheckSaveData());
  EXPECT_TRUE(Mgr::Save().user().publicUpload);
  // The backup is broken too, so that loading cannot fall back on it and a new file has to be
  // made.
  for (const char* name : {"item.dat", "item.dat.backup"})
    SaveUtils::WriteAllBytes(Paths::data() / name, "?");
  Await(Boot::CheckSaveData());
  EXPECT_TRUE(Mgr::Save().accessor(SaveFile::Item).Load());
}

TEST_F(BootTest, FailedWritesAreToldOnceAndOnlyWhenThePopupCanBeClosed) {
  Mgr::UI().Lock();
  for (const SaveFile file : AllSaveFiles) Mgr::Save().onWriteFailed.Emit(file, "disk full");
  Frames(5);
  // The failures came while the interface was locked, when a popup could not be closed, so none
  // may be on the stack yet.
  EXPECT_EQ(Mgr::Popup().countOfStack(), 0);
  Mgr::UI().Unlock();
  Frames(5);
  // A further failure after the unlocking must not stack a second popup.
  Mgr::Save().onWriteFailed.Emit(SaveFile::Play, "disk full");
  Seconds(1);
  EXPECT_EQ(Mgr::Popup().countOfStack(), 1);
}

TEST_F(BootTest, RepairsRunOnceAndTheGemCardWaitsWhileItIsRunning) {
  SaveManager& save = Mgr::Save();
  // A repair whose flag is on counts as done. With these three set, the purchases of item 6 are
  // still reset below while the two of item 9 stay.
  for (const FlagType done :
       {FlagType::Fix_ResetEvItemNumber, FlagType::Fix_ResetEvItemNumber2, FlagType::Fix_ResetEvItemNumber4})
    save.flag().SetFlagOn(done);
  for (const int item : {6, 7, 9, 9}) save.cached().BuyEventItem(item);
  save.cached().dailyMission.UpdateStatus(0, MissionStatusType::Completed);
  save.item().BuyShopItem(322);

  Boot::CheckBugFixProcess();
  // The second call must change nothing more: the completed mission moves from place 0 to place 1
  // once and has to be found there still.
  Boot::CheckBugFixProcess();
  EXPECT_EQ(save.cached().GetNumberOfBoughtEventItem(6), 0);
  EXPECT_EQ(save.cached().GetNumberOfBoughtEventItem(9), 2);
  EXPECT_EQ(save.cached().dailyMission.GetStatus(0), MissionStatusType::NotCompleted);
  EXPECT_EQ(save.cached().dailyMission.GetStatus(1), MissionStatusType::Completed);
  // Item 322 is still owned, so this repair is put off and its flag stays off. A later call does
  // it once the item is gone; setting the flag now would skip it for good.
  EXPECT_FALSE(save.flag().IsFlagOn(FlagType::Fix_ResetDailyGemPack));

  save.item().SellShopItem(322);
  Boot::CheckBugFixProcess();
  EXPECT_TRUE(save.flag().IsFlagOn(FlagType::Fix_ResetDailyGemPack));
}

TEST_F(BootTest, TheQuestionnaireGiftIsAskedForUntilItIsGivenAndRefreshesKeepTheirDistance) {
  LogIn();
  QorvPrefs::SetUserId("ANN");
  // The list holds ids separated by commas, and ANN being among them makes the gift due to this
  // player.
  const auto before = std::exchange(Defines().cache.questionnaireUserData, {"BOB,ANN"});
  const auto isMarked = [] {
    return Mgr::Save().flag().questionnairePresentExecutedKeys.contains("questionnairePresent_second");
  };
  // The request fails, so the gift may not be marked as given: a mark set before the answer would
  // keep it from being asked for again.
  platform::FailNext("function", "Timeout");
  Await(AsyncServerDataFetchFlow::OnLoginAsync());
  EXPECT_FALSE(isMarked());

  // Nineteen minutes after the login's fetch is too soon. The 62 seconds added below make it 20
  // minutes and 2 seconds, and the next fetch starts.
  Clock::Advance(TimeSpan::FromMinutes(19));
  EXPECT_FALSE(AsyncServerDataFetchFlow::CheckServerDataFetch());
  Clock::Advance(TimeSpan::FromSeconds(62));
  EXPECT_TRUE(AsyncServerDataFetchFlow::CheckServerDataFetch());
  Seconds(2);
  EXPECT_TRUE(isMarked());
  Defines().cache.questionnaireUserData = before;
}

TEST_F(BootTest, OnlyAMoveToALaterStageWipesTheSaves) {
  // Alpha to beta, alpha to release and beta to release are moves to a later stage and wipe. Beta
  // to beta does not, whatever the numbers say, nor does 1.0.0 to beta, and a file that cannot be
  // read leaves the saves alone.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {R"({"version":"alpha-0.9.0"})", "release-", true}, {R"({"version":"alpha-0.9.0"})", "beta-", true},
      {R"({"version":"beta-1.0.0"})", "release-", true},  {R"({"version":"beta-0.1.0"})", "beta-", false},
      {R"({"version":"1.0.0"})", "beta-", false},         {"garbage", "release-", false}};
  const Path file = Paths::data() / "version.dat";
  for (const auto& [stored, prefix, isWiped] : cases) {
    SaveUtils::WriteAllBytes(file, stored);
    // The 7 is a marker set anew for each case: if it is gone afterwards, the save was wiped.
    Mgr::Save().inplay().coin = 7;
    VersionManager& versions = scene.Add<VersionManager>();
    versions.versionPrefix = prefix;
    versions.Setup();
    versions.LoadAndCheckValidation();
    EXPECT_EQ(Mgr::Save().inplay().coin != 7, isWiped) << stored << " to " << prefix;
    // Wiped or not, and even after garbage, the file ends up holding the running version.
    EXPECT_EQ(SaveUtils::ReadAllBytes(file), R"({"version":")" + versions.version() + "\"}");
  }
}

TEST_F(BootTest, ReadsAMaintenanceNoticeHoweverLooselyItIsWritten) {
  const auto read = [](std::string text) {
    return TitleStatus::Read({{{"maintenance", text}}}, "ja").maintenance;
  };
  // None of these gives a notice at all, not even the well-formed one whose value is neither true
  // nor false. That differs from a notice that is present but switched off, as in the next check.
  for (const char* broken : {"", "[]", "{", "{}", R"({"isInMaintenance":"perhaps"})"})
    EXPECT_FALSE(read(broken)) << broken;
  EXPECT_FALSE(read(R"({"isInMaintenance":"FALSE"})").value().isOn);

  const auto full =
      read(R"({"isInMaintenance":"True","endTime":"2026-03-05 12:00","message":"{\"ja\":\"まて\"}"})")
          .value();
  EXPECT_TRUE(full.isOn);
  // The time comes out nine hours later than written, 21:00 for 12:00, which is how far Japan is
  // ahead of UTC.
  EXPECT_EQ(full.endTime, DateTime(2026, 3, 5, 21));
  EXPECT_EQ(full.message, "まて");

  // A plain boolean and a message given as an object, not as a string holding JSON, are accepted
  // as well. An unreadable end time is dropped without losing the notice, and the English text
  // serves when there is none in the language asked for.
  const auto sloppy = read(R"({"isInMaintenance":true,"endTime":"soon","message":{"en":"Wait"}})").value();
  EXPECT_TRUE(sloppy.isOn);
  EXPECT_FALSE(sloppy.endTime);
  EXPECT_EQ(sloppy.message, "Wait");
}

TEST_F(BootTest, OnlyALinkThatEndsInTheEventWordIsAnEventLink) {
  DynamicLinkReceiver& receiver = Mgr::DynamicLink();
  for (const char* url : {"x://a/eventingame", "x://a/eventingame/", "eventingame", "x://a/eventingame?b"})
    receiver.OnDynamicLink(url);
  // Two of the four links end in the word and are removed. The closing slash and the query keep
  // the other two, in the order they came.
  receiver.RemoveEventLinkEvents();
  ASSERT_EQ(receiver.links.size(), 2u);
  EXPECT_EQ(receiver.links[0].originalUrl, "x://a/eventingame/");
}

TEST(ScreenInitializerTest, TheInsetFollowsTheWindow) {
  const Vec2 before = Screen::size();
  const std::pair<Vec2, float> cases[] = {
      {{1080, 2160}, 120}, {{720, 1280}, 0}, {{720, 960}, 0}, {{300, 960}, 126.72f}};
  for (const auto& [size, inset] : cases) {
    // Only the height is passed on, so the window has to be resized first: 720 by 960 and 300 by
    // 960 both pass 960 but give 0 and 126.72. At 9:16 or wider there is no inset.
    Screen::Resize(size);
    EXPECT_NEAR(ScreenInitializer::TallScreenInset(size.y), inset, 0.01f);
  }
  Screen::Resize(before);
}

TEST(ScreenInitializerTest, TheLaunchInsetKeepsToTheScreenRecordedAtLaunch) {
  const int width = ScreenInitializer::originalScreenWidth, height = ScreenInitializer::originalScreenHeight;
  const float ratio = ScreenInitializer::originalAspectRatio;
  const Vec2 before = Screen::size();
  // Screen, canvas height, inset: the window resized later changes nothing.
  const std::tuple<Vec2, float, float> cases[] = {
      {{1080, 2160}, 2160, 120}, {{540, 960}, 1920, 0}, {{720, 960}, 1920, 0}, {{300, 960}, 1920, 126.72f}};
  for (const auto& [size, canvas, inset] : cases) {
    ScreenInitializer::originalScreenWidth = static_cast<int>(size.x);
    ScreenInitializer::originalScreenHeight = static_cast<int>(size.y);
    ScreenInitializer::originalAspectRatio = size.y / size.x;
    // This shape needs no inset of its own, so any inset found below can only come from the
    // recorded launch values.
    Screen::Resize({720, 960});
    EXPECT_NEAR(ScreenInitializer::LaunchTallScreenInset(canvas), inset, 0.01f) << size.x << "x" << size.y;
  }
  // The launch values are static and would reach later tests. The loop uses EXPECT, which does not
  // leave the test, so they are put back even after a failed case.
  ScreenInitializer::originalScreenWidth = width;
  ScreenInitializer::originalScreenHeight = height;
  ScreenInitializer::originalAspectRatio = ratio;
  Screen::Resize(before);
}

}  // namespace
