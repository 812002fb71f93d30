#pragma once

#include "engine/physics/Collider.h"

struct CastHit {
  Handle<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// The world of colliders. It steps before the frame hooks; casts see where things are at the moment of
/// asking, triggers included, and pass through whatever they start inside.
class Physics {
public:
  static constexpr float Gravity = 9.81f;

  static std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, LayerMask layers);
  /// Drops a flat rectangle with these half sizes in x and z.
  static std::optional<CastHit> BoxCastDown(Vec3 origin, Vec2 halfSize, LayerMask layers);

  static void Step();

private:
  friend class Collider;

  static void Enlist(Collider& collider);
  static std::vector<Handle<Collider>>& colliders();
};
