/*
 * Schedules a local notification a typed number of seconds from now. The notification manager is
 * set up together with the screen, ahead of any press, and a field without a readable number
 * schedules nothing.
 */
#include "devtools/scenes/LocalPushTest.h"

#include "flow/Mgr.h"
#include "flow/device/LocalNotificationManager.h"

void LocalPushTest::OnCreated() {
  using namespace kit;
  BuildScreen("LocalPushTest", {TestField("seconds", "seconds", input),
                                TestButton("schedule", "OnPressed", [this] { OnPressed(); })});
  Mgr::Notif().Setup();
}

void LocalPushTest::OnPressed() {
  const std::optional<int> seconds = NumberOf(input);
  if (!seconds) return;
  const DateTime when = Clock::Now() + TimeSpan::FromSeconds(*seconds);
  Mgr::Notif().RegisterShoppingNotification(when);
  Log::Info("The errand notice comes at {}", when.ToString());
}
