#pragma once

#include <vector>

/// Base of a service that is reached without being passed around. The newest living object is the current
/// one, so a test or a tool overrides the game's own by making another.
template <class T>
class Newest {
public:
  Newest(const Newest&) = delete;
  Newest& operator=(const Newest&) = delete;

  /// Lives on without ever being the current one again.
  void StepAside() { std::erase(Living(), this); }

protected:
  Newest() { Living().push_back(this); }
  ~Newest() { StepAside(); }

  /// Null while there is none.
  static T* Current() { return Living().empty() ? nullptr : static_cast<T*>(Living().back()); }

private:
  static std::vector<Newest*>& Living() {
    // Never destroyed, since objects with static storage may die after it would.
    static auto& living = *new std::vector<Newest*>;
    return living;
  }
};
