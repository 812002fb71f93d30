#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

/// The one notice that the game leaves with the device: that an errand is done.
class LocalNotificationManager : public Component {
public:
  /// The first time, clears the notices that were delivered while the game was away.
  void Setup();
  /// The answer is only logged.
  void RequestPermission();
  void RegisterShoppingNotification(DateTime when);
  void ClearAllNotifications();
  void ClearDisplayedNotifications();

private:
  bool _isSetup = false;
};
