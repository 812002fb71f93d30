/*
 * Builds tweens that move, size, scale and turn a node, and starts each with the owning component.
 * Whole-value targets go through Property, single components through Axis, which gives Property a
 * read and a write of its own, and motions that need the start value together with the progress go
 * through Motion. Start values are read in the begin callback, not in the call that builds the
 * tween.
 */
#include "engine/tween/Tweener.h"

#include <numbers>

namespace {

/// Tweens one component of a vector property and leaves the others free.
template <class V>
Tween Axis(const Tweener& tweener, Node& node, V (Node::*get)() const, void (Node::*set)(V), int axis,
           float to, float seconds) {
  const auto read = [=](Node& target) { return (target.*get)()[axis]; };
  const auto write = [=](Node& target, float value) {
    // The vector is read afresh on each write, so a MoveX and a MoveY running together on one node
    // keep each other's component.
    V vector = (target.*get)();
    vector[axis] = value;
    (target.*set)(vector);
  };
  return tweener.Property(node, read, write, to, seconds);
}

/// Tweens a node by `show(node, start, progress)`, where `start` is what `get` gave at the beginning.
Tween Motion(Component& owner, Node& node, float seconds, auto get, auto show) {
  const auto begin = [=, handle = Handle(node)]() -> Tweens::Setter {
    // `start` is read once and kept by the setter. Each progress value is applied to that same
    // start, so nothing accumulates from frame to frame.
    return [=, start = std::invoke(get, *handle)](float t) { show(*handle, start, t); };
  };
  return Tweens::Start(owner, seconds, begin).SetTarget(node);
}

}  // namespace

Tween Tweener::DelayedCall(float seconds, Action action) const {
  // With no begin callback there is nothing to set; the tween only serves as a clock for its
  // completion.
  return Tweens::Start(_owner, seconds, {}).OnComplete(std::move(action));
}

Tween Tweener::Move(Node& node, Vec3 position, float seconds) const {
  return Property(node, &Node::position, &Node::SetPosition, position, seconds);
}

Tween Tweener::MoveX(Node& node, float x, float seconds) const {
  return Axis(*this, node, &Node::position, &Node::SetPosition, 0, x, seconds);
}

Tween Tweener::MoveY(Node& node, float y, float seconds) const {
  return Axis(*this, node, &Node::position, &Node::SetPosition, 1, y, seconds);
}

Tween Tweener::LocalMove(Node& node, Vec3 position, float seconds) const {
  return Property(node, &Node::localPosition, &Node::SetLocalPosition, position, seconds);
}

Tween Tweener::LocalMoveY(Node& node, float y, float seconds) const {
  return Axis(*this, node, &Node::localPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween Tweener::AnchorPos(Node& node, Vec2 position, float seconds) const {
  return Property(node, &Node::anchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween Tweener::AnchorPosX(Node& node, float x, float seconds) const {
  return Axis(*this, node, &Node::anchoredPosition, &Node::SetAnchoredPosition, 0, x, seconds);
}

Tween Tweener::AnchorPosY(Node& node, float y, float seconds) const {
  return Axis(*this, node, &Node::anchoredPosition, &Node::SetAnchoredPosition, 1, y, seconds);
}

Tween Tweener::SizeDelta(Node& node, Vec2 size, float seconds) const {
  return Property(node, &Node::sizeDelta, &Node::SetSizeDelta, size, seconds);
}

Tween Tweener::Scale(Node& node, Vec3 scale, float seconds) const {
  return Property(
      node, &Node::localScale, [](Node& target, Vec3 value) { target.SetLocalScale(value); }, scale, seconds);
}

Tween Tweener::RotateBy(Node& node, Vec3 degrees, float seconds) const {
  return Motion(_owner, node, seconds, &Node::localRotation, [=](Node& target, Quat start, float t) {
    // The angles are scaled before they become a rotation: for 720 degrees, t 0.25 gives 180 and t
    // 0.5 a full turn. Blending between two end rotations would lose whole turns. Multiplying on
    // the right turns about the node's own starting axes.
    target.SetLocalRotation(start * FromEuler(degrees * t));
  });
}

Tween Tweener::Rotate(Node& node, Vec3 degrees, float seconds) const {
  return Motion(_owner, node, seconds, &Node::localRotation, [=](Node& target, Quat start, float t) {
    // From 0 to 270 degrees about one axis, this turns 90 degrees backwards.
    target.SetLocalRotation(glm::slerp(start, FromEuler(degrees), t));
  });
}

Tween Tweener::Path(Node& node, std::vector<Vec3> points, float seconds) const {
  const auto route = [points](Node& target) {
    std::vector<Vec3> all = points;
    // The current position becomes the first point when the tween begins, so three given points
    // make a path of four.
    all.insert(all.begin(), target.position());
    return all;
  };
  return Motion(_owner, node, seconds, route, [](Node& target, const std::vector<Vec3>& all, float t) {
    target.SetPosition(CatmullRom(all, t));
  });
}

Tween Tweener::Jump(Node& node, Vec3 position, float height, int jumps, float seconds) const {
  const auto show = [=](Node& target, Vec3 start, float t) {
    // `arc` runs from 0 to 1 within each hop, and 4 * arc * (1 - arc) peaks at 1 in the middle.
    // With 2 jumps, t 0.25 is at full height and t 0.5 is back on the line; at t 1 the fraction is
    // 0, so it lands on `position`.
    const float arc = glm::fract(t * static_cast<float>(jumps));
    target.SetPosition(glm::mix(start, position, t) + Vec3(0, 4 * height * arc * (1 - arc), 0));
  };
  return Motion(_owner, node, seconds, &Node::position, show).SetEase(Ease::Linear);
}

Tween Tweener::Punch(Node& node, float amount, float seconds) const {
  const auto show = [=](Node& target, Vec3 start, float t) {
    // Three half waves, out, in and out, fade to 0 at t 1. The first peaks at about 0.72 near t
    // 0.14, and the factor 1.4 below brings that to about 1, so an amount of 0.2 swells by about
    // 20%.
    const float swing = std::sin(t * 3 * std::numbers::pi_v<float>) * (1 - t) * (1 - t);
    target.SetLocalScale(start * (1 + 1.4f * amount * swing));
  };
  return Motion(_owner, node, seconds, &Node::localScale, show).SetEase(Ease::Linear);
}
