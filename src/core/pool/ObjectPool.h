#pragma once

#include "engine/scene/Node.h"

/// A fixed ring of like objects. None is ever busy: each comes round again whether or not it has finished.
class ObjectPool : public Component {
public:
  /// Adds one object under the given parent.
  std::function<Node&(Node& parent)> makeObject;
  /// The ring's first entry, beside which the others are made. Left empty, it is made under the pool.
  Handle<Node> originalObject;
  int numberOfObjects = 1;

  /// Builds the ring; does nothing while it has the wanted length.
  void Setup();
  /// The first call gives entry 1, the first after the original.
  Node& GetNext();

private:
  std::vector<Handle<Node>> _objects;
  size_t _currentIndex = 0;
};
