/*
 * Works out the shapes' world bounds from the node at each call, and enlists new colliders with
 * Physics.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

void Collider::OnCreated() {
  Physics::Enlist(*this);
}

Bounds BoxCollider::bounds() const {
  const Vec3 scale = node().worldScale();
  const Vec3 half = glm::abs(size * scale) * 0.5f;
  return Bounds{center * scale - half, center * scale + half} + node().position();
}

Bounds SphereCollider::bounds() const {
  const Vec3 scale = node().worldScale();
  // Only the x scale counts, so half the width is the radius on every axis.
  const Vec3 half(radius * std::abs(scale.x));
  return Bounds{center * scale - half, center * scale + half} + node().position();
}

Bounds PlaneCollider::bounds() const {
  constexpr float Far = 1000;
  Bounds solid{Vec3(-Far), Vec3(Far)};
  // A floor at y = 2 fills -1000 to 2; a slanted plane keeps the whole cube.
  for (int axis = 0; axis < 3; ++axis) {
    if (normal[axis] == 1) solid.max[axis] = node().position()[axis];
    if (normal[axis] == -1) solid.min[axis] = node().position()[axis];
  }
  return solid;
}
