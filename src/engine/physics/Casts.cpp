/*
 * Answers casts by testing a ray against the enlisted colliders one by one. Both casts go through
 * Nearest, which filters, measures planes itself and calls the given function for the other
 * shapes. Distances count along a direction of unit length, and a negative one means the entry
 * lies behind the start.
 */
#include "engine/physics/Physics.h"

namespace {

struct Entry {
  float distance;
  Vec3 normal;
};

// Keeps the latest entry and the earliest exit over the three axes; the box is hit if the entry
// comes no later than the exit. Straight down from y = 5 onto a box from 0 to 1, toMin is 5 and
// toMax 4, so it enters at 4 with the normal up.
std::optional<Entry> EnterBox(Vec3 origin, Vec3 direction, const Bounds& box) {
  Entry entry{-INFINITY, Vec3(0)};
  float exit = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    // Too flat to divide by: along this axis the ray is within the box all the way or never.
    if (std::abs(direction[axis]) < 1e-7f) {
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
    const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
    exit = std::min(exit, std::max(toMin, toMax));
    if (std::min(toMin, toMax) <= entry.distance) continue;
    entry = {std::min(toMin, toMax), Vec3(0)};
    entry.normal[axis] = direction[axis] > 0 ? -1 : 1;
  }
  return entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Entry> EnterSphere(Vec3 origin, Vec3 direction, const Bounds& sphere) {
  const float radius = sphere.size().x / 2;
  const float along = glm::dot(sphere.center() - origin, direction);
  const float aside = glm::distance(origin + direction * along, sphere.center());
  if (aside > radius) return std::nullopt;
  // Half the chord is taken off: radius 0.5, along 10 and aside 0.3 give 10 - 0.4 = 9.6.
  const float distance = along - std::sqrt(radius * radius - aside * aside);
  return Entry{distance, Normalized(origin + direction * distance - sphere.center())};
}

std::optional<Entry> EnterPlane(Vec3 origin, Vec3 direction, const PlaneCollider& plane) {
  const float approach = glm::dot(direction, plane.normal);
  // From the back or along the surface, a plane is never entered.
  if (approach >= 0) return std::nullopt;
  return Entry{glm::dot(plane.node().position() - origin, plane.normal) / approach, plane.normal};
}

std::optional<CastHit> Nearest(const std::vector<Handle<Collider>>& colliders, Vec3 origin, Vec3 direction,
                               LayerMask layers, auto enter) {
  // Of two faces in one plane, the one that a camera looking this way draws on top.
  const auto rank = [&](float distance, const Collider& collider) {
    return std::pair(distance, glm::dot(collider.node().position(), direction));
  };
  std::optional<CastHit> nearest;
  for (const Handle<Collider>& collider : colliders) {
    // Handles of destroyed colliders stay in the list until the next Step.
    if (!collider || !collider->isActiveAndEnabled() || !layers.Contains(collider->node().layer())) continue;
    const std::optional<Entry> entry =
        collider->shape() == Collider::Shape::Plane
            ? EnterPlane(origin, direction, static_cast<const PlaneCollider&>(*collider))
            : enter(*collider);
    if (!entry || entry->distance < 0) continue;
    if (nearest && rank(nearest->distance, *nearest->collider) <= rank(entry->distance, *collider)) continue;
    nearest = {collider, origin + direction * entry->distance, entry->normal, entry->distance};
  }
  return nearest;
}

}  // namespace

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, LayerMask layers) {
  direction = Normalized(direction);
  return Nearest(colliders(), origin, direction, layers, [&](const Collider& collider) {
    const auto enter = collider.shape() == Collider::Shape::Box ? EnterBox : EnterSphere;
    return enter(origin, direction, collider.bounds());
  });
}

std::optional<CastHit> Physics::BoxCastDown(Vec3 origin, Vec2 halfSize, LayerMask layers) {
  const Vec3 down(0, -1, 0);
  // The boxes grow by the rectangle's half size, so that one ray does for the whole area; the
  // 0.001 less lets it slip past a box it only touches at the side.
  const Vec3 reach = Vec3(halfSize.x, 0, halfSize.y) - Vec3(1e-3f, 0, 1e-3f);
  return Nearest(colliders(), origin, down, layers, [&](const Collider& collider) {
    const Bounds bounds = collider.bounds();
    return EnterBox(origin, down, {bounds.min - reach, bounds.max + reach});
  });
}
