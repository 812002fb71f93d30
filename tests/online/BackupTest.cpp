/*
 * Runs the backup and restore flows against a test service and a real save, reading their outcome
 * from the words of the popup in front. A restore has two halves: the flow logs in as the other
 * player and stages the data, and PendingRestore::Finish later puts it into the save. The tests
 * stop between the two, so they can check that a failure staged nothing and that a success is
 * applied once. The last test covers a settings switch that waits for the server.
 */
#include <gmock/gmock.h>

#include "backend/Service.h"
#include "core/save/QorvPrefs.h"
#include "flow/boot/SaveCheck.h"
#include "online/backup/BackupFlow.h"
#include "online/backup/DataRestoreFlow.h"
#include "online/backup/PendingRestore.h"
#include "online/config/ConfigPopup.h"
#include "platform/service/ServiceClient.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/YesNoPopup.h"

using testing::HasSubstr;

namespace {

/// Ann has a backup with 111 coins; the game on this device is Bob's, with 222.
class BackupTest : public OnlineTest {
protected:
  // The upload sends what the save holds under the current login, so Ann's has to be finished
  // before Bob takes over. Bob uploads nothing, which ExpectStillBob relies on.
  BackupTest() {
    Become("ANN", 111);
    Await(server.UpdateUserData(save));
    Await(server.UpdateBackupInfo("KEY", DateTime()));
    bob = Become("BOB", 222);
  }

  // Puts the ID into both the save and the preferences, and gives back the backend ID of the new
  // login.
  std::string Become(const std::string& userId, int coins) {
    save.user().userId = userId;
    save.inplay().coin = coins;
    save.SaveAllData();
    QorvPrefs::SetUserId(userId);
    return LogIn(userId);
  }

  void ChangeAnnsData(const std::string& key, const std::string& value) {
    // Gives Bob's login back at the end of the function; without it the tests would go on as Ann.
    const ServerManager::LoginScope bobs(server);
    LogIn("ANN");
    Await(platform::Service().Call("data/write", {{"data", {{key, value}}}}));
  }

  /// The words of the popup in front, once things have settled.
  static std::string Shown() {
    Seconds(1);
    std::string words;
    for (const auto& text : Mgr::Popup().current()->node().GetAllInChildren<UIText>())
      words += text->text() + "\n";
    // A flow that waits on its popup must already have released its locks, or the player could not
    // answer it.
    EXPECT_EQ(Mgr::UI().lockCount(), 0);
    return words;
  }

  /// Stops short of the restart.
  std::string Restore(const std::string& userId, const std::string& key) {
    Component& flow = scene.AddChild("flow").Add<Component>();
    flow.StartRoutine(DataRestoreFlow::StartAsyncWithKey(userId, key));
    const std::string words = Shown();
    // Destroying the node ends the routine that still waits behind the popup; the reset then
    // clears the popup for the next call.
    flow.node().Destroy();
    Frames(1);
    Mgr::Popup().OnReset();
    return words;
  }

  std::string BackUp() {
    owner.StartRoutine(BackupFlow::StartAsync());
    Seconds(1);
    // The first popup asks for consent; the result comes in a second one, which Shown reads.
    Mgr::Popup().current()->OnOkPressed();
    Seconds(1);
    const std::string words = Shown();
    Mgr::Popup().HideAllPopups();
    Seconds(1);
    return words;
  }

  void ExpectStillBob() {
    // Finish would apply anything that was staged, so Bob's 222 coins afterwards show that the
    // failed restore left nothing behind.
    EXPECT_TRUE(PendingRestore::Finish(save));
    EXPECT_EQ(save.inplay().coin, 222);
    EXPECT_EQ(QorvPrefs::TryGetUserId(), "BOB");
    EXPECT_EQ(server.myBackendId(), bob);
    EXPECT_FALSE(Await(server.FetchBackupData()).content) << "the client is still logged in as Ann";
  }

  ServerManager& server = Mgr::Server();
  SaveManager& save = Mgr::Save();
  std::string bob;
};

TEST_F(BackupTest, TheFirstKeyOutlastsAFailureAndLaterBackups) {
  platform::Service().FailNext("data/read", "Timeout");
  EXPECT_THAT(BackUp(), HasSubstr("Timeout"));
  const std::string first = BackUp();
  // Bob's ID, one more line, then a key of four groups of four, without the digit 0.
  EXPECT_THAT(first, testing::ContainsRegex("BOB\n.*\n[A-Z1-9]{4}( [A-Z1-9]{4}){3}\n"));
  EXPECT_EQ(BackUp(), first);
}

TEST_F(BackupTest, AFailedRestoreLeavesTheGameAndTheLoginAlone) {
  struct Case {
    const char *userId, *key, *section, *value, *message;
  };
  // What a row writes stays on the server for the rows after it, so the order counts: the wrong
  // IDs and keys come first, while Ann's data is whole, and the row that empties her backup comes
  // last. "AAAA" is valid Base64, so it gets past that step and fails later, when its bytes are
  // read as a record.
  for (const Case& each :
       {Case{"NOBODY", "KEY", "other", "", "Nobody with that ID"},
        Case{"BOB", "", "other", "", "no backup key"}, Case{"ANN", "YEK", "other", "", "does not fit"},
        Case{"ANN", "KEY", "flag", "not Base64!", "cannot be read"},
        Case{"ANN", "KEY", "flag", "AAAA", "cannot be read"},
        Case{"ANN", "", "backup", "", "no backup key"}}) {
    SCOPED_TRACE(each.message);
    ChangeAnnsData(each.section, each.value);
    EXPECT_THAT(Restore(each.userId, each.key), HasSubstr(each.message));
    ExpectStillBob();
  }
}

TEST_F(BackupTest, ASecondRestoreWhileOneRunsIsRefused) {
  // The first fails on its key; the second, started once the first has logged in as Ann, would succeed.
  Component& flow = scene.AddChild("flow").Add<Component>();
  flow.StartRoutine(DataRestoreFlow::StartAsyncWithKey("ANN", "YEK"));
  Frames(2);
  flow.StartRoutine(DataRestoreFlow::StartAsyncWithKey("ANN", "KEY"));
  flow.StartRoutine(DataRestoreFlow::StartAsync("ANN"));
  EXPECT_THAT(Shown(), HasSubstr("does not fit"));
  // The refused starts show no popup of their own, nor do they wait for their turn.
  EXPECT_EQ(Mgr::Popup().countOfStack(), 1);
  ExpectStillBob();
  flow.node().Destroy();
  Frames(1);
  Mgr::Popup().OnReset();
  // Once it has ended, the next one runs.
  EXPECT_THAT(Restore("ANN", "KEY"), HasSubstr("way home"));
}

TEST_F(BackupTest, AKeyRestsThreeDays) {
  EXPECT_THAT(Restore("ANN", "KEY"), HasSubstr("way home"));
  // The rest counts from a restore that was only staged, since Finish is not called here. A minute
  // short of three days is still refused.
  Clock::Advance(TimeSpan::FromDays(3) - TimeSpan::FromMinutes(1));
  EXPECT_THAT(Restore("ANN", "KEY"), HasSubstr("three days"));
  Clock::Advance(TimeSpan::FromMinutes(1));
  EXPECT_THAT(Restore("ANN", "KEY"), HasSubstr("way home"));
}

TEST_F(BackupTest, ARestoreWaitsForADiskThatTakesItAndHappensOnce) {
  // Takes the place of the current file system for as long as it lives. Only files whose names
  // start with "chara" fail, so the other writes still go through.
  struct FullDisk : FileSystem {
    FullDisk() { Use(this); }
    ~FullDisk() override { Use(nullptr); }
    void Write(const Path& path, std::string_view bytes, Flush flush) override {
      if (path.filename().string().starts_with("chara")) throw FileError("the disk is full");
      FileSystem::Write(path, bytes, flush);
    }
  };
  // A setting of Bob's that has to vanish with his game.
  save.cached().config.muteBgm = true;
  Restore("ANN", "KEY");
  {
    const FullDisk disk;
    EXPECT_FALSE(PendingRestore::Finish(save));
  }
  // The failed attempt kept the staged data, so the same restore now succeeds.
  EXPECT_TRUE(PendingRestore::Finish(save));
  // A fresh manager reads from the disk, which shows that Ann's coins were written and not just
  // held in memory.
  EXPECT_EQ(SaveManager(Paths::data()).inplay().coin, 111);
  EXPECT_FALSE(save.cached().config.muteBgm);

  // Applying the restore again would bring back 111.
  save.inplay().coin = 5;
  EXPECT_TRUE(PendingRestore::Finish(save));
  EXPECT_EQ(save.inplay().coin, 5);
}

TEST_F(BackupTest, TheOperatorsRestoreOrderStaysUntilItIsCarriedOutOrDeclined) {
  const auto order = [&] {
    // A second service on the same database plays the operator, beside the one that the game talks
    // to.
    backend::Service({world.database(), world.content()})
        .SetOperatorData(bob, "restore", R"({"userId":"ANN","isForce":false})");
  };
  const auto hasOrder = [&] { return Await(server.FetchRestoreInfo()).content.has_value(); };
  /// Starts the boot's look at the order and answers its question; gives what the game then shows.
  const auto offer = [&](bool isTaken, const char* failure) {
    Component& flow = scene.AddChild("flow").Add<Component>();
    flow.StartRoutine(Boot::CheckRestore());
    Seconds(1);
    const auto question = Mgr::Popup().current().As<YesNoPopup>();
    EXPECT_TRUE(question);
    if (!question) return std::string();
    // Set only once the question is up, so that no earlier read uses up the failure.
    if (failure) platform::Service().FailNext("data/read", failure);
    isTaken ? question->OnOkPressed() : question->OnNoPressed();
    // After a refusal no popup is expected, so there are no words to read.
    const std::string words = isTaken ? Shown() : (Seconds(1), "");
    flow.node().Destroy();
    Frames(1);
    Mgr::Popup().OnReset();
    return words;
  };

  order();
  EXPECT_THAT(offer(true, "Timeout"), HasSubstr("Timeout"));
  ExpectStillBob();
  EXPECT_TRUE(hasOrder());
  offer(false, nullptr);
  EXPECT_FALSE(hasOrder());

  order();
  EXPECT_THAT(offer(true, nullptr), HasSubstr("way home"));
  EXPECT_FALSE(hasOrder());
}

using SettingsTest = OnlineTest;

TEST_F(SettingsTest, TheVisitorSwitchMovesOnlyWhenTheServerAgrees) {
  LogIn();
  Node& settings = Mgr::Popup().AddStack<ConfigPopup>()->node();
  for (const auto& toggle : settings.GetAllInChildren<UIToggle>()) {
    if (toggle->node().name != "visitSwitch") continue;
    platform::Service().FailNext("statistics/write", "Timeout");
    // Only one call fails: the first try springs back to on, the second stays off and mutes the
    // visits.
    for (const bool isRefused : {true, false}) {
      toggle->SetOn(false);
      Seconds(1);
      EXPECT_EQ(toggle->isOn(), isRefused);
      EXPECT_EQ(Mgr::Save().cached().config.muteRndVisit, !isRefused);
    }
  }
  // Also fails if no toggle had the name, in which case the loop would have checked nothing.
  EXPECT_TRUE(Mgr::Save().cached().config.muteRndVisit);
}

}  // namespace
