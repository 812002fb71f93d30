#pragma once

#include "engine/scene/Node.h"

namespace TobrenUtils {

/// Something that is rented from a pool and goes back by its own `Return`.
class PoolElement : public Component {
public:
  bool isRent() const { return _isRent; }

  void Setup(std::function<void(PoolElement&)> onReturn) { _onReturn = std::move(onReturn); }
  void Rent();
  /// The pool hears of it only when the element was out.
  void Return();

protected:
  virtual void RentInner() {}
  virtual void ReturnInner() {}

private:
  bool _isRent = false;
  std::function<void(PoolElement&)> _onReturn;
};

/// What a rental pool holds, and what it does when it runs out.
struct PoolSettings {
  /// Adds one element's node under the given parent.
  std::function<PoolElement&(Node& parent)> makeElement;
  bool setupOnAwake = true;
  int poolSize = 10;
  /// Elements are active only while rented.
  bool inactiveOnReturn = true;
  /// Takes the next element of the ring back instead of looking for a free one.
  bool forceReturn = false;
  /// Grows by `dynamicScaleSize` when every element is out.
  bool dynamicScale = false;
  int dynamicScaleSize = 5;
};

/// A ring of elements, its children, that are rented out in turn. It never shrinks.
class ObjectPool : public Component, public PoolSettings {
public:
  explicit ObjectPool(PoolSettings settings) : PoolSettings(std::move(settings)) {}

  int currentRentSize() const { return _currentRentSize; }

  void Setup();
  /// Empty when every element is out and the pool may not grow.
  Handle<PoolElement> Rent();
  template <class T>
  Handle<T> Rent() {
    const Handle<PoolElement> element = Rent();
    return element ? element->node().Get<T>() : nullptr;
  }
  void ScaleUp(int size);

  void OnCreated() override;

private:
  void AddElements();
  PoolElement& RentCurrent();
  void OnElementReturn(PoolElement& element);

  std::vector<Handle<PoolElement>> _elements;
  size_t _currentIndex = 0;
  int _currentRentSize = 0;
};

}  // namespace TobrenUtils
