#pragma once

#include <cstdint>
#include <limits>
#include <vector>

/// Stands for one holder of a lock. A default-made one is no token, and unlocks nothing.
class Lock {
public:
  static Lock Create() {
    _currentId = (_currentId + 1) % std::numeric_limits<int32_t>::max();
    Lock token;
    token._id = _currentId;
    return token;
  }

  int32_t id() const { return _id; }
  explicit operator bool() const { return _id >= 0; }
  bool operator==(const Lock&) const = default;

private:
  static inline int32_t _currentId = 0;
  int32_t _id = -1;
};

/// Locked while anybody holds a token. Each holder can give back only its own, so holders may overlap.
class LockSet {
public:
  [[nodiscard]] Lock Take() { return _held.emplace_back(Lock::Create()); }
  void Release(Lock token) { std::erase(_held, token); }
  void Clear() { _held.clear(); }
  bool isLocked() const { return !_held.empty(); }
  int count() const { return static_cast<int>(_held.size()); }

private:
  std::vector<Lock> _held;
};
