#pragma once

#include "engine/scene/Node.h"

class Collider;

/// An upright box in world space.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Bounds operator+(Vec3 shift) const { return {min + shift, max + shift}; }
};

struct Contact {
  Handle<Collider> other;
  /// Points away from the other.
  Vec3 normal;
};

/// A shape that blocks, or as a trigger only notices. It follows its node's position and scale, never its
/// rotation. Without a Rigidbody on the same node, physics does not move it.
class Collider : public Component {
public:
  enum class Shape { Box, Sphere, Plane };

  Vec3 center{0};
  bool isTrigger = false;
  /// The layers it blocks and notices; a pair meets only when each has the other's.
  LayerMask meets = LayerMask::All();

  /// Emitted on both when a trigger and another collider begin to overlap.
  Signal<Collider&> onTriggerEnter;
  /// Emitted on both when a moving body strikes a solid, after the impact has changed its velocity.
  Signal<const Contact&> onContact;

  virtual Shape shape() const = 0;
  virtual Bounds bounds() const = 0;

  void OnCreated() override;
};

class BoxCollider : public Collider {
public:
  Vec3 size;

  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 middle = Vec3(0)) : size(size) { center = middle; }
  Shape shape() const override { return Shape::Box; }
  Bounds bounds() const override;
};

class SphereCollider : public Collider {
public:
  float radius;

  explicit SphereCollider(float radius = 0.5f) : radius(radius) {}
  Shape shape() const override { return Shape::Sphere; }
  Bounds bounds() const override;
};

/// Solid everywhere behind its node's position. A slanted plane stops spheres and rays, not boxes.
class PlaneCollider : public Collider {
public:
  Vec3 normal;

  explicit PlaneCollider(Vec3 direction = {0, 1, 0}) : normal(Normalized(direction)) {}
  Shape shape() const override { return Shape::Plane; }
  Bounds bounds() const override;
};

VORLAPET_FLAGS(Axes, None = 0, X = 1, Y = 2, Z = 4, All = 7)

/// Lets physics move its node's collider. A box falls, stacks and slides out of overlaps, and at rest has
/// exactly zero velocity; a sphere flies and bounces.
class Rigidbody : public Component {
public:
  Vec3 velocity{0};
  bool useGravity = true;
  /// Moved by code only; it still blocks others.
  bool isKinematic = false;
  Axes frozen = Axes::None;
  /// The share of an impact's speed that a sphere gets back.
  float bounciness = 0;
};
