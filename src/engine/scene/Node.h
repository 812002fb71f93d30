#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

/// One object of the scene tree: a name, a place, children and components.
///
/// Every node is also a rectangle, empty unless given a size. Its anchors are fractions of the parent's
/// rectangle; its pivot, the fraction of its own that lies at its position. y points up.
class Node final : public SceneObject {
public:
  enum class Keep { Local, World };

  std::string name;
  std::string tag;

  explicit Node(std::string name) : name(std::move(name)) {}

  // The tree.
  /// The child starts on its parent's layer.
  Node& AddChild(std::string childName);
  Handle<Node> parent() const { return _parent; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Node& child(int index) const { return *_children.at(index); }
  /// A live view of `Node&`: do not add or move children while walking it.
  auto children() const { return std::views::transform(_children, Dereference<Node>); }
  void SetParent(Node& newParent, Keep keep = Keep::Local);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(_parent->childCount() - 1); }
  bool IsInside(const Node& ancestor) const;
  /// The nearest descendant of that name; in "a/b", each name is sought below the one before.
  Handle<Node> Find(std::string_view path) const;
  std::string path() const;
  /// At the end of the frame, with everything below it.
  void Destroy();
  void DestroyAllChildren();

  bool isActive() const { return _isActive; }
  bool isActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);

  Layer layer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }
  void SetLayerRecursively(Layer layer);

  // Components.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args);
  auto components() const { return std::views::transform(_components, Dereference<Component>); }
  template <class T>
  Handle<T> Get() const;
  template <class T>
  T& GetOrAdd();
  /// These three include this node, and inactive ones.
  template <class T>
  Handle<T> GetInParent() const;
  template <class T>
  Handle<T> GetInChildren() const;
  template <class T>
  std::vector<Handle<T>> GetAllInChildren() const;

  // Place.
  Vec3 localPosition() const;
  Quat localRotation() const { return _rotation; }
  Vec3 localScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation) { Change(_rotation, rotation); }
  /// Turns it in the plane of the screen, anticlockwise.
  void SetAngle(float degrees) { SetLocalRotation(FromEuler({0, 0, degrees})); }
  void SetLocalScale(Vec3 scale) { Change(_scale, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 position() const { return localToWorld()[3]; }
  Quat rotation() const;
  Vec3 worldScale() const;
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  const glm::mat4& localToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return localToWorld() * glm::vec4(local, 1); }
  /// An axis scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Rectangle.
  /// Around the pivot, in this node's own space.
  Rect rect() const { return {-_pivot * size(), (1.0f - _pivot) * size()}; }
  Vec2 size() const;
  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  Vec2 pivot() const { return _pivot; }
  /// The pivot's offset from the anchors.
  Vec2 anchoredPosition() const { return _offset; }
  /// How much larger it is than the span between its anchors.
  Vec2 sizeDelta() const { return _sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
  void SetAnchoredPosition(Vec2 position) { Change(_offset, Vec3(position, _offset.z)); }
  void SetSizeDelta(Vec2 delta);
  void SetSize(Vec2 size) { SetSizeDelta(size - anchorSpan()); }
  /// Covers the parent, less the insets.
  void Stretch(Insets insets = {});

  /// Tells the layouts around this node that what it wants or holds has changed.
  void InvalidateLayout();

private:
  friend class Scenes;
  friend class LayoutPass;

  enum Hooks : unsigned { FirstFrame = 1, Frame = 2, LateFrame = 4 };
  enum class Among { All, Active };

  template <class T>
  static T& Dereference(const std::shared_ptr<T>& pointer) {
    return *pointer;
  }

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    InvalidatePlace();
  }

  template <class T>
  void Gather(std::vector<Handle<T>>& all, Among among) const;

  void Attach(const std::shared_ptr<Component>& component, unsigned hooks);
  void Adopt(std::shared_ptr<Node> child);
  std::shared_ptr<Node> LeaveParent();
  void RefreshActive();
  void InvalidatePlace();
  void InvalidateSize();
  void RefreshPlace() const;
  Vec2 anchorSpan() const;
  Vec3 anchorPoint() const;

  Handle<Node> _parent;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  Layer _layer = Layer::Default;
  bool _isActive = true;
  bool _isActiveInHierarchy = true;
  bool _isLayoutStale = true;

  Vec3 _offset{0};
  Quat _rotation = NoRotation;
  Vec3 _scale{1};
  Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{0};

  mutable bool _isPlaceStale = true;
  mutable Vec2 _size{0};
  mutable glm::mat4 _localToWorld{1};
};

template <std::derived_from<Component> T, class... Args>
T& Node::Add(Args&&... args) {
  // Only the hooks that a type overrides cost anything per frame.
  using Inherited = void (Component::*)();
  constexpr unsigned hooks =
      (requires { requires std::same_as<decltype(&T::OnFirstFrame), Inherited>; } ? 0u : FirstFrame) |
      (requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; } ? 0u : Frame) |
      (requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; } ? 0u : LateFrame);
  const auto component = std::make_shared<T>(std::forward<Args>(args)...);
  static const size_t kind = ++Component::_kindCount;
  component->Component::_kind = kind;
  Attach(component, hooks);
  return *component;
}

template <class T>
Handle<T> Node::Get() const {
  for (const auto& component : _components) {
    if (T* found = component->As<T>()) return found;
  }
  return {};
}

template <class T>
T& Node::GetOrAdd() {
  const Handle<T> found = Get<T>();
  return found ? *found : Add<T>();
}

template <class T>
Handle<T> Node::GetInParent() const {
  const Handle<T> found = Get<T>();
  return found || !_parent ? found : _parent->GetInParent<T>();
}

template <class T>
Handle<T> Node::GetInChildren() const {
  Handle<T> found = Get<T>();
  for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
  return found;
}

template <class T>
std::vector<Handle<T>> Node::GetAllInChildren() const {
  std::vector<Handle<T>> all;
  Gather(all, Among::All);
  return all;
}

template <class T>
void Node::Gather(std::vector<Handle<T>>& all, Among among) const {
  if (among == Among::Active && !_isActiveInHierarchy) return;
  for (const auto& component : _components) {
    if (T* found = component->As<T>()) all.emplace_back(found);
  }
  for (const auto& child : _children) child->Gather(all, among);
}
