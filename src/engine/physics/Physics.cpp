/*
 * Moves the bodies once per step and tells listeners what struck or began to overlap. Step makes a
 * Body of each active collider, sorts them by their undersides and moves them one at a time, so a
 * later body sees where the earlier ones have gone. Boxes shift sideways, leave overlaps and then
 * fall; spheres go in strides and bounce. Impacts and trigger pairs are only gathered on the way,
 * and listeners hear of them when everything has moved. The order of bodies must not change while
 * they move, for YieldsTo compares their addresses.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Time.h"

namespace {

/// Overlaps shallower than this are touching. Saved positions lose up to a hundredth.
constexpr float Skin = 0.015f;
constexpr float EscapeSpeed = 9;
constexpr float Friction = 12;
/// An impact slower than this under gravity is resting, not striking.
constexpr float RestingSpeed = 0.3f;

/// One collider for the length of a step.
struct Body {
  Collider* collider;
  /// Null unless physics moves it.
  Rigidbody* motion;
  Collider::Shape shape;
  Layer layer;
  // MoveTo keeps it in step with the node; later bodies test against it.
  Bounds bounds;

  bool Meets(const Body& other) const {
    return this != &other && collider->meets.Contains(other.layer) && other.collider->meets.Contains(layer);
  }
  bool IsBlockedBy(const Body& other) const {
    return !other.collider->isTrigger && !collider->isTrigger && Meets(other);
  }

  // Needs motion. Bit 1 << axis is the flag of that axis: 1 for X, 2 for Y, 4 for Z.
  Vec3 Free(Vec3 move) const {
    for (int axis = 0; axis < 3; ++axis) {
      if (HasAny(motion->frozen, Axes(1 << axis))) move[axis] = 0;
    }
    return move;
  }

  void MoveTo(Vec3 position) {
    collider->node().SetPosition(position);
    bounds = collider->bounds();
  }
  void MoveBy(Vec3 move) {
    if (move != Vec3(0)) MoveTo(collider->node().position() + move);
  }
};

struct Impact {
  Handle<Collider> mover;
  Contact contact;
};

using Pair = std::pair<Handle<Collider>, Handle<Collider>>;

// Kept between steps so that a step allocates nothing.
std::vector<Body> bodies;
std::vector<Impact> impacts;
std::vector<Pair> overlapping, overlappedBefore;

// The overlap along each axis; a negative part is a gap.
Vec3 Depth(const Bounds& a, const Bounds& b) {
  return glm::min(a.max, b.max) - glm::max(a.min, b.min);
}

bool Overlap(const Bounds& a, const Bounds& b, float skin) {
  return glm::all(glm::greaterThan(Depth(a, b), Vec3(skin)));
}

// Only boxes and planes square to an axis hold boxes back; the normal has unit length, so one part
// of exactly 1 means square.
bool BlocksBoxes(const Body& body) {
  if (body.shape != Collider::Shape::Plane) return body.shape == Collider::Shape::Box;
  const Vec3 normal = glm::abs(static_cast<PlaneCollider*>(body.collider)->normal);
  return std::max({normal.x, normal.y, normal.z}) == 1;
}

/// A box gives way to what never moves, and to boxes that have already had their turn.
bool YieldsTo(const Body& box, const Body& other) {
  return (!other.motion || &other < &box) && BlocksBoxes(other) && box.IsBlockedBy(other);
}

// Gravity gives a box at rest a little speed every step, about 0.16 at 60 steps a second, which
// would count as a strike without the threshold.
void Strike(const Body& mover, const Body& other, Vec3 normal, float speed) {
  if (speed > (mover.motion->useGravity ? RestingSpeed : 0))
    impacts.push_back({mover.collider, {other.collider, normal}});
}

/// The highest top at or below the box's underside.
const Body* FindSupport(const Body& box) {
  const Body* support = nullptr;
  for (const Body& other : bodies) {
    if (other.bounds.max.y > box.bounds.min.y + Skin ||
        (support && support->bounds.max.y >= other.bounds.max.y))
      continue;
    const Vec3 depth = Depth(box.bounds, other.bounds);
    if (depth.x > Skin && depth.z > Skin && YieldsTo(box, other)) support = &other;
  }
  return support;
}

void Fall(Body& box) {
  Vec3& velocity = box.motion->velocity;
  const float drop = velocity.y * Time::delta();
  const Body* support = velocity.y < 0 ? FindSupport(box) : nullptr;
  // The end of the drop is compared with the top, however far below it was, so a fast box cannot
  // fall through.
  if (!support || box.bounds.min.y + drop > support->bounds.max.y) return box.MoveBy({0, drop, 0});

  const auto& shape = static_cast<BoxCollider&>(*box.collider);
  Vec3 position = shape.node().position();
  // Set from the top itself, so no rounding piles up: center 0, size 1, scale 2 and a top at 3
  // give 3 + 0.5 * 2 = 4.
  position.y = support->bounds.max.y - (shape.center.y - shape.size.y / 2) * shape.node().worldScale().y;
  box.MoveTo(position);
  Strike(box, *support, {0, 1, 0}, -std::exchange(velocity.y, 0));
  // Only sliding is left by now; it loses 12 units of speed a second and ends at exactly zero.
  velocity = Normalized(velocity) * std::max(glm::length(velocity) - Friction * Time::delta(), 0.0f);
}

/// The shortest way out sideways or upward that does not end inside something else; else up.
Vec3 WayOut(const Body& box, const Bounds& obstacle) {
  // Ahead clears the obstacle's max side, behind its min side: a box from 0 to 1 in x against an
  // obstacle from 0.9 to 3 gets 3 or -0.1.
  const Vec3 ahead = obstacle.max - box.bounds.min, behind = obstacle.min - box.bounds.max;
  std::array ways{Vec3(0, ahead.y, 0), Vec3(ahead.x, 0, 0), Vec3(behind.x, 0, 0), Vec3(0, 0, ahead.z),
                  Vec3(0, 0, behind.z)};
  std::ranges::sort(ways, {}, [](Vec3 way) { return glm::length(way); });
  if (obstacle.size().y > 100) return box.Free(ways.front());  // Nothing can stand on a wall.
  for (const Vec3 way : ways) {
    const auto isInTheWay = [&](const Body& other) {
      return Overlap(box.bounds + way, other.bounds, Skin) && YieldsTo(box, other);
    };
    if (box.Free(way) == way && std::ranges::none_of(bodies, isInTheWay)) return way;
  }
  return box.Free({0, ahead.y, 0});
}

// Handles one overlap a step and moves at most 9 * delta, so deep ones take several steps. True
// when the way leads up.
bool LeaveOverlap(Body& box) {
  for (const Body& other : bodies) {
    if (!Overlap(box.bounds, other.bounds, Skin) || !YieldsTo(box, other)) continue;
    const Vec3 way = WayOut(box, other.bounds);
    box.MoveBy(Normalized(way) * std::min(glm::length(way), EscapeSpeed * Time::delta()));
    box.motion->velocity = Vec3(0);
    return way.y > 0;
  }
  return false;
}

void MoveBox(Body& box) {
  box.MoveBy(box.motion->velocity * Vec3(1, 0, 1) * Time::delta());
  const Vec3 velocity = box.motion->velocity;
  const bool isClimbing = LeaveOverlap(box);
  // Falling now would undo the climb.
  if (isClimbing) return;
  // LeaveOverlap zeroes all velocity, but a push sideways must not stop a fall.
  box.motion->velocity.y = velocity.y;
  Fall(box);
}

/// The move that takes the sphere out of the other; zero when they are apart.
Vec3 Separation(const Bounds& sphere, const Body& other) {
  const Vec3 center = sphere.center();
  float radius = sphere.size().x / 2;
  if (other.shape == Collider::Shape::Plane) {
    const auto& plane = static_cast<PlaneCollider&>(*other.collider);
    return plane.normal * std::max(radius - glm::dot(center - plane.node().position(), plane.normal), 0.0f);
  }
  Vec3 nearest = glm::clamp(center, other.bounds.min, other.bounds.max);
  if (other.shape == Collider::Shape::Sphere) {
    nearest = other.bounds.center();
    radius += other.bounds.size().x / 2;
  }
  if (nearest != center)
    return Normalized(center - nearest) * std::max(radius - glm::distance(center, nearest), 0.0f);

  // The centre is inside, where no nearest point gives a direction, so it leaves by the closest
  // face. In a box 2 wide, 0.7 right of the middle with radius 0.5, it moves 0.3 + 0.5 = 0.8.
  const Vec3 depth = other.bounds.size() * 0.5f - glm::abs(center - other.bounds.center());
  const int axis = depth.x < std::min(depth.y, depth.z) ? 0 : depth.z < depth.y ? 2 : 1;
  Vec3 out(0);
  out[axis] = std::copysign(depth[axis] + radius, center[axis] - other.bounds.center()[axis]);
  return out;
}

void Bounce(Body& sphere, const Body& other) {
  const Vec3 out = sphere.Free(Separation(sphere.bounds, other));
  // The bounds overlap here, yet the round shape may not reach the other.
  if (out == Vec3(0)) return;
  sphere.MoveBy(out);
  const Vec3 normal = glm::normalize(out);
  const float speed = -glm::dot(sphere.motion->velocity, normal);
  // The 1 cancels the inward speed and bounciness gives its share back: falling at 4 with 0.5 adds
  // 6 and leaves 2 upward.
  if (speed > 0) sphere.motion->velocity += normal * speed * (1 + sphere.motion->bounciness);
  Strike(sphere, other, normal, speed);
}

void MoveSphere(Body& sphere) {
  // No stride is longer than the radius, so nothing is jumped over.
  const float distance = glm::length(sphere.motion->velocity) * Time::delta();
  const int strides = std::clamp(CeilToInt(distance / std::max(sphere.bounds.size().x / 2, 0.01f)), 1, 32);
  for (int i = 0; i < strides; ++i) {
    // Velocity is read anew, so a bounce turns the strides that remain.
    sphere.MoveBy(sphere.motion->velocity * Time::delta() / static_cast<float>(strides));
    for (const Body& other : bodies) {
      if (Overlap(sphere.bounds, other.bounds, 0) && sphere.IsBlockedBy(other)) Bounce(sphere, other);
    }
  }
}

void Move(Body& body) {
  if (body.motion->useGravity) body.motion->velocity.y -= Physics::Gravity * Time::delta();
  // After gravity, so that a frozen axis gathers no speed.
  body.motion->velocity = body.Free(body.motion->velocity);
  if (body.shape == Collider::Shape::Box) MoveBox(body);
  if (body.shape == Collider::Shape::Sphere) MoveSphere(body);
}

// For a sphere, overlapping bounds are not enough, so Separation decides.
bool Touch(const Body& a, const Body& b) {
  if (!Overlap(a.bounds, b.bounds, 0)) return false;
  if (a.shape == Collider::Shape::Sphere) return Separation(a.bounds, b) != Vec3(0);
  if (b.shape == Collider::Shape::Sphere) return Separation(b.bounds, a) != Vec3(0);
  return BlocksBoxes(a) && BlocksBoxes(b);
}

void FindOverlappingTriggers() {
  std::swap(overlapping, overlappedBefore);
  overlapping.clear();
  for (const Body& trigger : bodies) {
    if (!trigger.collider->isTrigger) continue;
    for (const Body& other : bodies) {
      // Of two triggers the lower id always comes first, so the pair is counted once and compares
      // equal to last step's.
      const bool isCountedTwice =
          other.collider->isTrigger && other.collider->instanceId() < trigger.collider->instanceId();
      if (!isCountedTwice && Touch(trigger, other) && trigger.Meets(other))
        overlapping.emplace_back(trigger.collider, other.collider);
    }
  }
}

void Report() {
  for (const auto& [mover, contact] : impacts) {
    Guarded([&] { mover->onContact.Emit(contact); });
    Guarded([&] { contact.other->onContact.Emit({mover, -contact.normal}); });
  }
  impacts.clear();
  for (const Pair& pair : overlapping) {
    if (std::ranges::count(overlappedBefore, pair) > 0) continue;
    Guarded([&] { pair.first->onTriggerEnter.Emit(*pair.second); });
    Guarded([&] { pair.second->onTriggerEnter.Emit(*pair.first); });
  }
}

Body Describe(Collider& collider) {
  Rigidbody* motion = collider.node().Get<Rigidbody>().get();
  // Without motion it counts as something that never moves: boxes yield to it whatever their turn,
  // and no old speed is left for later.
  if (motion && (motion->isKinematic || motion->frozen == Axes::All))
    std::exchange(motion, nullptr)->velocity = Vec3(0);
  return {&collider, motion, collider.shape(), collider.node().layer(), collider.bounds()};
}

}  // namespace

std::vector<Handle<Collider>>& Physics::colliders() {
  static std::vector<Handle<Collider>> all;
  return all;
}

void Physics::Enlist(Collider& collider) {
  colliders().emplace_back(collider);
}

void Physics::Step() {
  std::erase_if(colliders(), [](const auto& collider) { return !collider; });
  // With time stopped the old overlaps are kept, so none is reported again when it goes on.
  if (Time::delta() == 0) return;
  bodies.clear();
  for (const auto& collider : colliders()) {
    if (collider->isActiveAndEnabled()) bodies.push_back(Describe(*collider));
  }
  // From the floor up, so that a whole stack settles or falls in one step.
  std::ranges::sort(
      bodies, {}, [](const Body& body) { return std::pair(body.bounds.min.y, body.collider->instanceId()); });
  for (Body& body : bodies) {
    if (body.motion) Move(body);
  }
  FindOverlappingTriggers();
  Report();
}
