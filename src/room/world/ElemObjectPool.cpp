/*
 * Makes all elements up front, then hands them out by walking the ring from the last one rented;
 * the flag in each element tells whether it is free.
 */
#include "room/world/ElemObjectPool.h"

void PoolElement::Return() {
  // A second Return finds the flag already false, so the count drops once per renting.
  if (std::exchange(_isRent, false) && pool) pool->OnReturn();
}

void ElemObjectPool::OnCreated() {
  for (int i = 0; i < poolSize(); ++i) {
    PoolElement& element = _make(node().AddChild(_name + std::to_string(i)));
    element.pool = this;
    element.Return();
    _elements[i] = element;
  }
}

Handle<PoolElement> ElemObjectPool::Rent(bool forceReturnIfNoExists) {
  for (int step = 1; step < poolSize(); ++step) {
    const int index = (_currentIndex + step) % poolSize();
    if (!_elements[index]->isRent()) return RentAt(index);
  }
  if (!forceReturnIfNoExists) return {};
  _elements[_currentIndex]->Return();
  return RentAt(_currentIndex);
}

Handle<PoolElement> ElemObjectPool::RentAt(int index) {
  _currentIndex = index;
  _elements[index]->Rent();
  ++_rentSize;
  return _elements[index];
}
