/*
 * Builds a ring of nodes on first use and hands them out in turn with a wrapping index.
 */
#include "core/pool/ObjectPool.h"

void ObjectPool::Setup() {
  // The original is in the ring even if numberOfObjects is 0, so the length is at least 1.
  if (std::ssize(_objects) == std::max(numberOfObjects, 1)) return;
  for (size_t i = 1; i < _objects.size(); ++i) {
    if (_objects[i]) _objects[i]->Destroy();
  }
  if (!originalObject) originalObject = makeObject(node());
  _objects = {originalObject};
  while (std::ssize(_objects) < numberOfObjects) _objects.emplace_back(makeObject(*originalObject->parent()));
}

Node& ObjectPool::GetNext() {
  if (_objects.empty()) Setup();
  _currentIndex = (_currentIndex + 1) % _objects.size();
  return *_objects[_currentIndex];
}
