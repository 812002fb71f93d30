#pragma once

#include <functional>

#include "engine/scene/Node.h"

class ElemObjectPool;

/// Something that is rented from an ElemObjectPool, and goes back by its own `Return`.
class PoolElement : public Component {
public:
  Handle<ElemObjectPool> pool;

  bool isRent() const { return _isRent; }
  virtual void Rent() { _isRent = true; }
  virtual void Return();

private:
  bool _isRent = false;
};

/// A ring of elements, all made when the pool is, so that renting creates nothing.
class ElemObjectPool : public Component {
public:
  /// Makes an element on the node it is given.
  using Template = std::function<PoolElement&(Node&)>;

  /// Elements are named "<name>0", "<name>1", ...
  ElemObjectPool(std::string name, Template make, int poolSize = 10)
      : _name(std::move(name)), _make(std::move(make)), _elements(poolSize) {}

  /// A pool of `Element` on a new child of `parent`.
  template <class Element>
  static ElemObjectPool& Of(Node& parent, const std::string& name, int poolSize) {
    const auto make = [](Node& node) -> PoolElement& { return node.Add<Element>(); };
    return parent.AddChild(name + "Pool").Add<ElemObjectPool>(name, make, poolSize);
  }

  int poolSize() const { return static_cast<int>(_elements.size()); }
  int rentSize() const { return _rentSize; }

  /// The next free element. When there is none: nothing, or by force the one handed out last.
  Handle<PoolElement> Rent(bool forceReturnIfNoExists);
  void OnReturn() { --_rentSize; }

  void OnCreated() override;

private:
  Handle<PoolElement> RentAt(int index);

  std::string _name;
  Template _make;
  std::vector<Handle<PoolElement>> _elements;
  int _rentSize = 0;
  int _currentIndex = 0;
};
