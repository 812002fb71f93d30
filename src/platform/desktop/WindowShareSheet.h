#pragma once

#include "platform/Device.h"

namespace platform {

/// Shows what would be shared, and where the picture is for the player to pass on.
class WindowShareSheet : public ShareSheet {
public:
  void Show(ShareItems items, std::function<void(ShareResult)> onClosed) override {
    StartRoutine(Present(std::move(items), std::move(onClosed)));
  }

private:
  static Routine<> Present(ShareItems items, std::function<void(ShareResult)> onClosed);
};

}  // namespace platform
