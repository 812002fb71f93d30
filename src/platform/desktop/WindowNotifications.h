#pragma once

#include "platform/Notifications.h"

namespace platform {

/// Slides a notice into the window when it is due. What is scheduled lasts as long as the game runs.
class WindowNotifications : public Notifications {
public:
  void Schedule(Notification notification, OnScheduled onScheduled) override;
  void CancelScheduled() override { _scheduled.clear(); }
  void RemoveDelivered() override;

  void OnFrame() override;

private:
  void Deliver(const Notification& notification);

  std::vector<Notification> _scheduled;
  Handle<Node> _shown;
};

}  // namespace platform
