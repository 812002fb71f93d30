#pragma once

#include "engine/routine/Waits.h"
#include "engine/scene/Node.h"

/// A load or unload under way. Poll it, or `co_await` it.
class SceneOperation {
public:
  bool isDone() const { return *_isDone; }
  auto operator co_await() const {
    return WaitUntil([isDone = _isDone] { return *isDone; });
  }

private:
  friend class Scenes;
  std::shared_ptr<bool> _isDone = std::make_shared<bool>(false);
};

/// The scene tree. A scene is a function, registered under a name, that fills a root node.
class Scenes {
public:
  using Builder = std::function<void(Node& root)>;
  enum class Mode { Additive, Single };

  static void Register(std::string name, Builder builder);
  /// In the order of registration.
  static std::vector<std::string> registered();

  /// Builds the scene at the start of the next frame. `Single` ends every other scene with this frame, and
  /// calls off the loads asked for before it. Throws for an unknown name.
  static SceneOperation Load(std::string_view name, Mode mode = Mode::Additive);
  /// Ends the scene with this frame, and calls off a load of it that has not been built yet; the operation of
  /// that load still ends, with nothing built. The caller's routine goes on until its next wait.
  static SceneOperation Unload(std::string_view name);
  /// Whether the next frame will hold the scene: true as soon as it is asked for, false as soon as it is
  /// ended. To know that it has been built, wait for its load.
  static bool IsLoaded(std::string_view name);

  /// The parent of every scene's root.
  static Node& root();
  /// What hangs here survives every load.
  static Node& persistent();

  /// The first active component of that type, in tree order.
  template <class T>
  static Handle<T> Find() {
    return FindActive<T>(root());
  }

  template <class T>
  static std::vector<Handle<T>> FindAll() {
    std::vector<Handle<T>> all;
    root().Gather(all, Node::Among::Active);
    return all;
  }

  static Handle<Node> FindNode(std::string_view path) { return root().Find(path); }
  static Handle<Node> FindWithTag(std::string_view tag);

private:
  friend class Component;
  friend class Engine;
  friend class Node;

  template <class T>
  static Handle<T> FindActive(const Node& node) {
    if (!node.isActiveInHierarchy()) return {};
    Handle<T> found = node.Get<T>();
    for (int i = 0; !found && i < node.childCount(); ++i) found = FindActive<T>(node.child(i));
    return found;
  }

  static void Enlist(Component& component, unsigned hooks);
  static void DestroyAtFrameEnd(Node& node);
  static void DestroyAtFrameEnd(Component& component);

  static void BuildRequested();
  static void RunFrame();
  static void RunLateFrame();
  static void RunHook(std::vector<Handle<Component>>& list, void (Component::*hook)());
  static void StartOnce(Component& component);
  static void DestroyDoomed();
  static void EndComponents(const std::vector<std::shared_ptr<Component>>& components);
  static void Bury(Node& node);
  static void Clear();
};
