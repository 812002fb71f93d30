/*
 * Rents out elements by walking a ring from the one after the last rented. An element goes back
 * through its own Return, whose callback lets the pool lower its count and deactivate the node.
 * The pool grows, if allowed, only after a full round finds nothing free.
 */
#include "core/pool/RentalPool.h"

#include "engine/base/Log.h"

namespace TobrenUtils {

void PoolElement::Rent() {
  _isRent = true;
  RentInner();
}

void PoolElement::Return() {
  // The callback comes before ReturnInner, so with inactiveOnReturn the node is already inactive
  // there.
  if (_isRent && _onReturn) _onReturn(*this);
  _isRent = false;
  ReturnInner();
}

void ObjectPool::OnCreated() {
  if (setupOnAwake) Setup();
}

void ObjectPool::Setup() {
  _elements.clear();
  _currentRentSize = 0;
  AddElements();
  // Rent starts one further on, so the first rental is element 0. In an empty pool the index wraps
  // to the largest value, and adding 1 gives 0 again.
  _currentIndex = _elements.size() - 1;
}

void ObjectPool::ScaleUp(int size) {
  if (size <= 0) return Log::Error("Invalid size: {}. size must be greater than 0.", size);
  poolSize = static_cast<int>(_elements.size()) + size;
  AddElements();
}

void ObjectPool::AddElements() {
  while (std::ssize(_elements) < poolSize) {
    PoolElement& element = makeElement(node());
    // Returned before the callback is set, so ReturnInner runs but the rent count stays untouched;
    // the node is therefore deactivated separately below.
    element.Return();
    element.node().name += fmt::format(" {}", _elements.size());
    element.Setup([pool = Handle(*this)](PoolElement& returned) {
      if (pool) pool->OnElementReturn(returned);
    });
    if (inactiveOnReturn) element.node().SetActive(false);
    _elements.emplace_back(element);
  }
}

Handle<PoolElement> ObjectPool::Rent() {
  const size_t count = _elements.size(), start = _currentIndex + 1;
  for (size_t step = 0; step < count; ++step) {
    _currentIndex = (start + step) % count;
    PoolElement& element = *_elements[_currentIndex];
    // With forceReturn the first element looked at is freed and rented, so the walk ends there.
    if (element.isRent() && forceReturn) element.Return();
    if (!element.isRent()) return RentCurrent();
  }
  _currentIndex = start % std::max<size_t>(count, 1);
  if (!dynamicScale || dynamicScaleSize < 1) return {};
  ScaleUp(dynamicScaleSize);
  // The old count is the index of the first new element: growing from 10 by 5 rents element 10 and
  // leaves 11 to 14 free.
  _currentIndex = count;
  return RentCurrent();
}

PoolElement& ObjectPool::RentCurrent() {
  PoolElement& element = *_elements[_currentIndex];
  element.Rent();
  if (inactiveOnReturn) element.node().SetActive(true);
  ++_currentRentSize;
  return element;
}

void ObjectPool::OnElementReturn(PoolElement& element) {
  --_currentRentSize;
  if (inactiveOnReturn) element.node().SetActive(false);
}

}  // namespace TobrenUtils
