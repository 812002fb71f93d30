/*
 * Edits a node's edges by way of its two corner offsets, copies transforms and delays actions with
 * a routine.
 */
#include "core/util/NodeExtensions.h"

#include "engine/routine/Waits.h"

namespace {

/// The two corners' offsets from their anchors.
Rect OffsetsOf(const Node& node) {
  // With size 100, pivot 0.5 and position 20, the corners are at -30 and 70.
  const Vec2 min = node.anchoredPosition() - node.sizeDelta() * node.pivot();
  return {min, min + node.sizeDelta()};
}

void SetOffset(Node& node, Vec2 Rect::* corner, int axis, float offset) {
  Rect offsets = OffsetsOf(node);
  (offsets.*corner)[axis] = offset;
  // Moving an edge also moves the pivot point, so size and position are both written. In that
  // example, a left offset of -10 gives size 80 and position 30, and the right edge stays at 70.
  node.SetSizeDelta(offsets.size());
  node.SetAnchoredPosition(offsets.min + offsets.size() * node.pivot());
}

// Takes the action by value, so the routine's frame keeps it alive during the wait.
Routine<> RunLater(Action action, float seconds) {
  co_await WaitSeconds(seconds);
  action();
}

}  // namespace

void SetLeft(Node& node, float offset) {
  SetOffset(node, &Rect::min, 0, offset);
}

void SetBottom(Node& node, float offset) {
  SetOffset(node, &Rect::min, 1, offset);
}

void SetRight(Node& node, float offset) {
  SetOffset(node, &Rect::max, 0, offset);
}

void SetTop(Node& node, float offset) {
  SetOffset(node, &Rect::max, 1, offset);
}

void CopyTransform(Node& node, const Node& source) {
  node.SetPosition(source.position());
  node.SetRotation(source.rotation());
  node.SetLocalScale(source.localScale());
}

void Invoke(Component& owner, Action action, float seconds) {
  owner.StartRoutine(RunLater(std::move(action), seconds));
}
