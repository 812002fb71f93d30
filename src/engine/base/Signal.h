#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ScopeExit.h"

using Action = std::function<void()>;

/// Keeps one listener connected for as long as it lives.
class [[nodiscard]] Connection {
public:
  Connection() = default;
  explicit Connection(std::weak_ptr<bool> isConnected) : _isConnected(std::move(isConnected)) {}
  Connection(Connection&&) = default;
  Connection& operator=(Connection other) {
    _isConnected.swap(other._isConnected);
    return *this;
  }
  ~Connection() { Disconnect(); }

  bool isConnected() const { return !_isConnected.expired() && *_isConnected.lock(); }
  void Disconnect() {
    if (const auto flag = _isConnected.lock()) *flag = false;
  }
  /// Leaves the listener connected until the signal itself ends.
  void Detach() { _isConnected.reset(); }

private:
  std::weak_ptr<bool> _isConnected;
};

/// Calls its listeners in the order they connected. They may connect and disconnect during a call.
/// A component listens with `Listen(signal, listener)`, which ends the connection when the component ends.
template <class... Args>
class Signal {
public:
  using Listener = std::function<void(Args...)>;

  Connection Connect(Listener listener) {
    if (_depth == 0) std::erase_if(_slots, [](const auto& slot) { return !slot->isConnected; });
    const auto slot = _slots.emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
    return Connection(std::shared_ptr<bool>(slot, &slot->isConnected));
  }

  void Emit(Args... args) {
    ++_depth;
    const ScopeExit done([this] { --_depth; });
    for (size_t i = 0, count = _slots.size(); i < count; ++i) {
      if (_slots[i]->isConnected) _slots[i]->listener(args...);
    }
  }

private:
  struct Slot {
    Listener listener;
    bool isConnected = true;
  };

  std::vector<std::shared_ptr<Slot>> _slots;
  int _depth = 0;
};
