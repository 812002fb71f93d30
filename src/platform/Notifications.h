#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "platform/Platform.h"

namespace platform {

struct Notification {
  std::string id;
  std::string title;
  std::string subtitle;
  std::string body;
  /// On the device's local clock.
  DateTime when;
};

/// The ways in which notices may draw attention.
struct NotificationAccess {
  bool badge = false, sound = false, alert = false;
  /// The game says why before the system asks.
  bool explainsFirst = false;
};

/// Notices that the device shows at a set time.
class Notifications : public Component {
public:
  /// Hears why it could not be scheduled, or none when it was.
  using OnScheduled = std::function<void(const std::optional<std::string>& error)>;

  /// Where no permission is needed, it is granted at once.
  virtual void RequestAccess(NotificationAccess /*wanted*/,
                             std::function<void(std::string_view status)> onAnswer) {
    onAnswer("Authorized");
  }
  /// Replaces a scheduled one with the same id.
  virtual void Schedule(Notification notification, OnScheduled onScheduled) = 0;
  virtual void CancelScheduled() = 0;
  virtual void RemoveDelivered() = 0;
};

/// Registration for notices sent from afar.
class Push : public Component {
public:
  struct Registration {
    std::string token;
    std::optional<std::string> error;
  };

  virtual void Register(std::function<void(const Registration&)> onAnswer) = 0;
};

}  // namespace platform
