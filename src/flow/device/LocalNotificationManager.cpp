/*
 * Passes the game's notice requests on to the platform's notification service. The answers to the
 * permission and scheduling requests arrive in callbacks that only write to the log, so a caller
 * does not learn of a refusal or a failure.
 */
#include "flow/device/LocalNotificationManager.h"

#include "core/text/Localize.h"
#include "engine/base/Log.h"
#include "platform/Notifications.h"

namespace {

platform::Notifications& Notices() {
  return platform::Get<platform::Notifications>();
}

void LogScheduling(const std::optional<std::string>& error) {
  if (error) return Log::Warning("Request to schedule notification failed: {}", *error);
  Log::Info("Request to schedule notification finished successfully.");
}

}  // namespace

void LocalNotificationManager::Setup() {
  // The exchange sets the flag and returns its old value, so a second Setup leaves notices
  // delivered since the first one alone.
  if (!std::exchange(_isSetup, true)) ClearDisplayedNotifications();
}

void LocalNotificationManager::RequestPermission() {
  Log::Info("通知許可確認");
  const platform::NotificationAccess wanted{
      .badge = true, .sound = true, .alert = true, .explainsFirst = true};
  Notices().RequestAccess(wanted, [](std::string_view status) {
    Log::Info("Request for access finished.");
    Log::Info("Notification access status: {}", status);
  });
}

void LocalNotificationManager::RegisterShoppingNotification(DateTime when) {
  Notices().Schedule({.id = "shopping",
                      .title = LocalizeOr("title_word", "Vorlapet"),
                      .subtitle = LocalizeOr("notif_errands_complete", "Errands completion"),
                      .body = LocalizeOr("notif_errands_finish", "Vorlings came back from the errands!"),
                      .when = when},
                     LogScheduling);
}

void LocalNotificationManager::ClearAllNotifications() {
  // Notices still to come and those already shown are removed by separate calls, so both are
  // needed.
  Notices().CancelScheduled();
  ClearDisplayedNotifications();
}

void LocalNotificationManager::ClearDisplayedNotifications() {
  Notices().RemoveDelivered();
}
