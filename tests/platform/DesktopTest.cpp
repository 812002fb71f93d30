#include <gmock/gmock.h>

#include <thread>

#include "engine/input/Input.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/desktop/ActivityLog.h"
#include "platform/service/ServiceClient.h"
#include "support/OnlineTest.h"

namespace {

using DesktopTest = OnlineTest;

TEST_F(DesktopTest, TheShareSheetGivesTheFocusBackAsItCloses) {
  struct Music : Component {
    // Starts false and turns true only on OnAppPause(false), so it tells whether the focus has
    // come back yet.
    bool isResumed = false;
    void OnAppPause(bool isPaused) override { isResumed = !isPaused; }
  };
  const Music& music = scene.Add<Music>();
  std::optional<platform::ShareResult> result;
  platform::Get<platform::ShareSheet>().Show({.text = "Look!"}, [&](auto closed) { result = closed; });
  Seconds(1);
  EXPECT_FALSE(music.isResumed);
  Input::PressKey(Key::Back);
  Frames(3);
  EXPECT_TRUE(music.isResumed);
  EXPECT_EQ(result, platform::ShareResult::Done);
  EXPECT_FALSE(Scenes::FindNode("shareSheet"));
}

TEST_F(DesktopTest, ANoticeAppearsWhenDueAndALaterOneReplacesIt) {
  auto& notifications = platform::Get<platform::Notifications>();
  notifications.Schedule({.id = "errand", .when = Clock::Now().AddSeconds(1)}, {});
  // The shared id makes this replace the first notice. At 2 s the first would have been due but
  // nothing shows, at 4 s the second is up, and by 10 s it has gone.
  notifications.Schedule({.id = "errand", .when = Clock::Now().AddSeconds(3)}, {});
  Seconds(2);
  EXPECT_FALSE(Scenes::FindNode("notice"));
  Seconds(2);
  EXPECT_TRUE(Scenes::FindNode("notice"));
  Seconds(6);
  EXPECT_FALSE(Scenes::FindNode("notice"));
}

TEST_F(DesktopTest, TheActivityLogKeepsOnlyItsNewestLines) {
  for (int line = 0; line < 1000; ++line)
    platform::Get<platform::ActivityLog>().Write("test", std::to_string(line));
  const std::string log = ActivityLog();
  EXPECT_EQ(std::ranges::count(log, '\n'), platform::ActivityLog::MaxLines);
  EXPECT_THAT(log, testing::EndsWith("999\n"));
}

TEST_F(DesktopTest, OnTheRealClockTheServiceAnswersFromItsOwnThread) {
  Clock::UseSystem();
  auto& client = scene.Add<platform::ServiceClient>("");
  const auto login = owner.StartRoutine(client.Login("ANN", true));
  // The reply is made on another thread, but the routine waiting for it advances with the frames,
  // so the loop must keep running frames while real time passes.
  while (login.isRunning()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frames(1);
  }
  EXPECT_TRUE(client.isLoggedIn());
}

TEST_F(DesktopTest, AMisspeltFailureIsRefused) {
  EXPECT_THROW(platform::FailNext("logon", "Timeout"), std::invalid_argument);
  EXPECT_THROW(platform::FailNext("login", "None"), std::invalid_argument);
  EXPECT_THROW(platform::FailNext("ad/Reward", "Timeout"), std::invalid_argument);
}

}  // namespace
