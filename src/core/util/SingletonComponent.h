#pragma once

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

/// Base of a component that exists once: the first survives every scene load, and a later one destroys
/// its own node. A derived OnCreated calls this one first.
template <class T>
class SingletonComponent : public Component {
public:
  /// Empty, with an error in the log, when there is none.
  static Handle<T> Instance() {
    if (!Exists()) Log::Error("no scene object carries a {}", typeid(T).name());
    return _instance;
  }

  static bool Exists() { return static_cast<bool>(_instance); }

  void OnCreated() override {
    if (Exists()) {
      node().Destroy();
      Log::Warning("{} is already on {}; the duplicate was destroyed", typeid(T).name(),
                   _instance->node().name);
      return;
    }
    _instance = static_cast<T*>(this);
    node().SetParent(Scenes::persistent());
  }

private:
  static inline Handle<T> _instance;
};
