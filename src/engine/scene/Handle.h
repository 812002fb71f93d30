#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

/// Base of nodes and components: owned by the scene tree, and reached from anywhere else by Handle.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  virtual ~SceneObject() = default;

  /// Unique in the process, and never 0.
  int instanceId() const { return _instanceId; }
  /// False once the frame in which it was destroyed has ended.
  bool isAlive() const { return _life != nullptr; }

protected:
  SceneObject() = default;

private:
  template <class T>
  friend class Handle;
  friend class Scenes;

  static inline int _lastInstanceId = 0;
  int _instanceId = ++_lastInstanceId;
  std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// Thrown on use of an empty handle, or of one whose object is gone.
struct DeadHandle : std::logic_error {
  DeadHandle() : std::logic_error("use of an empty handle or of a destroyed object") {}
};

/// A reference to a node or component that never dangles: it turns false when its object is gone, and
/// throws DeadHandle if used then. `T` may be incomplete where the handle is only stored.
template <class T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : _object(&object), _life(object.SceneObject::_life) {}
  Handle(T* object) {
    if (object) *this = Handle(*object);
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  explicit operator bool() const { return !_life.expired(); }
  /// Null when empty or gone. Not for storing.
  T* get() const { return *this ? _object : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) throw DeadHandle();
    return _object;
  }

  /// Empty unless the object is a `U`.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(get());
  }

  /// Keeps the object's own fields readable after its end, as a routine needs for a closed popup's answer.
  /// For local variables only: stored in the object or its callbacks, it would never be freed.
  std::shared_ptr<T> Keep() const { return {(*this)->shared_from_this(), _object}; }

  bool operator==(const Handle& other) const { return get() == other.get(); }

private:
  T* _object = nullptr;
  std::weak_ptr<const void> _life;
};
