#pragma once

#include <utility>

/// Runs an action when its scope ends, however that happens: also when a waiting routine is cut short.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
  explicit ScopeExit(Function action) : _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _action(); }

private:
  Function _action;
};
