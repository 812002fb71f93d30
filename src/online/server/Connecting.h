#pragma once

#include "flow/Mgr.h"
#include "ui/widget/ConnectingUI.h"

/// Holds the interface lock and shows the connecting sign for as long as it lives.
class [[nodiscard]] Connecting {
public:
  Connecting() { _sign->Show(); }
  Connecting(const Connecting&) = delete;
  ~Connecting() {
    if (_sign) _sign->Hide();
  }

private:
  UIManager::Scope _lock = Mgr::UI().Locked();
  Handle<ConnectingUI> _sign = Mgr::UI().connecting;
};

/// Makes the player wait for a call to the back end.
template <class T>
Routine<T> WhileConnecting(Routine<T> call) {
  const Connecting connecting;
  co_return co_await std::move(call);
}
