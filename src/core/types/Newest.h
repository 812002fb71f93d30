#pragma once

#include <vector>

/// Base of a service that is reached without being passed around. The newest living object is the current
/// one, so a test or a tool overrides the game's own by making another.
template <class T>
class Newest {
 public:
  Newest(const Newest&) = delete;
  Newest& operator=(const Newest&) = delete;

 protected:
  Newest() { Living().push_back(this); }
  ~Newest() { std::erase(Living(), this); }

  /// Null while there is none.
  static T* Current() { return Living().empty() ? nullptr : static_cast<T*>(Living().back()); }

 private:
  static std::vector<Newest*>& Living() {
    static std::vector<Newest*> living;
    return living;
  }
};
