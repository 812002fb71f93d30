#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

class Node;
class Tweener;

/// A piece of behaviour on a node, made by `node.Add<T>(...)`. Its routines, tweens and listeners end
/// with it; they go on while it is merely inactive.
class Component : public SceneObject {
public:
  /// Usable from OnCreated on, not in the constructor.
  Node& node() const { return *_node; }

  bool isEnabled() const { return _isEnabled; }
  /// Enabled, on a node that is active in the hierarchy.
  bool isActiveAndEnabled() const { return _isRunning; }
  void SetEnabled(bool isEnabled);
  /// Removes this component alone at the end of the frame; `node().Destroy()` removes the whole object.
  void RemoveFromNode();

  /// Null unless this is a `T`.
  template <class T>
  T* As();

  /// Runs the routine up to its first wait now, and from then on as this component's.
  template <class T>
  Task<T> StartRoutine(Routine<T> routine) {
    return Routines::Start(*this, std::move(routine));
  }
  void StopAllRoutines() { Routines::StopAll(*this); }

  /// Starts tweens that belong to this component: `tween().Scale(node(), 1, 0.3f)`.
  Tweener tween();

  template <class... Args>
  void Listen(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
    std::erase_if(_connections, [](const Connection& connection) { return !connection.isConnected(); });
    _connections.push_back(signal.Connect(std::move(listener)));
  }

  // The engine's calls, in the order of a life.
  /// Inside `Add`, active or not: the place to build children.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before its first OnFrame.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  /// After every OnFrame, tween and routine of the frame.
  virtual void OnLateFrame() {}
  /// The game went to the background, or came back.
  virtual void OnAppPause(bool /*isPaused*/) {}
  virtual void OnDisabled() {}
  /// Whatever ends in the same frame is still reachable here.
  virtual void OnDestroyed() {}

private:
  friend class Node;
  friend class Scenes;

  static constexpr size_t MostKinds = 2048;
  static inline size_t _kindCount = 0;

  void RefreshRunning();

  Handle<Node> _node;
  /// The number of its class, given by `Node::Add`.
  size_t _kind = 0;
  std::vector<Connection> _connections;
  bool _isEnabled = true;
  bool _isRunning = false;
  bool _hasStarted = false;
  bool _isEnding = false;
};

template <class T>
T* Component::As() {
  // A dynamic_cast compares class names, which would be a third of a frame; so each class is asked once.
  static std::array<std::optional<bool>, MostKinds> answers;
  std::optional<bool>& isT = answers.at(_kind);
  if (!isT) isT = dynamic_cast<T*>(this) != nullptr;
  return *isT ? static_cast<T*>(this) : nullptr;
}
