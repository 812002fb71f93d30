#pragma once

#include "engine/base/Log.h"
#include "platform/Notifications.h"

/// Registers the device for push notices. The token goes nowhere, not even into the log.
class RemotePushManager : public Component {
public:
  void Setup() {
    platform::Get<platform::Push>().Register([](const platform::Push::Registration& answer) {
      Log::Info("RegisterForPushNotifications: {}", answer.error.value_or("registered"));
    });
  }

  void OnPushNotificationTokenReceived(std::string_view /*token*/) {}
};
