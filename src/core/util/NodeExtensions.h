#pragma once

#include "engine/scene/Node.h"

// Changing one component of a node's place, and other small conveniences on scene objects.

/// The vector with one component replaced: 0 is x, 1 is y, 2 is z.
template <class Vector>
Vector WithComponent(Vector vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

inline void SetWorldX(Node& node, float x) {
  node.SetPosition(WithComponent(node.position(), 0, x));
}
inline void SetWorldY(Node& node, float y) {
  node.SetPosition(WithComponent(node.position(), 1, y));
}
inline void SetWorldZ(Node& node, float z) {
  node.SetPosition(WithComponent(node.position(), 2, z));
}

inline void AddWorldX(Node& node, float distance) {
  node.SetPosition(node.position() + WithComponent(Vec3(0), 0, distance));
}
inline void AddWorldY(Node& node, float distance) {
  node.SetPosition(node.position() + WithComponent(Vec3(0), 1, distance));
}
inline void AddWorldZ(Node& node, float distance) {
  node.SetPosition(node.position() + WithComponent(Vec3(0), 2, distance));
}

inline void SetLocalX(Node& node, float x) {
  node.SetLocalPosition(WithComponent(node.localPosition(), 0, x));
}
inline void SetLocalY(Node& node, float y) {
  node.SetLocalPosition(WithComponent(node.localPosition(), 1, y));
}
inline void SetLocalZ(Node& node, float z) {
  node.SetLocalPosition(WithComponent(node.localPosition(), 2, z));
}

inline void SetRotX(Node& node, float degrees) {
  node.SetRotation(FromEuler(WithComponent(ToEuler(node.rotation()), 0, degrees)));
}
inline void SetRotY(Node& node, float degrees) {
  node.SetRotation(FromEuler(WithComponent(ToEuler(node.rotation()), 1, degrees)));
}
inline void SetRotZ(Node& node, float degrees) {
  node.SetRotation(FromEuler(WithComponent(ToEuler(node.rotation()), 2, degrees)));
}

inline void SetLocalRotX(Node& node, float degrees) {
  node.SetLocalRotation(FromEuler(WithComponent(ToEuler(node.localRotation()), 0, degrees)));
}
inline void SetLocalRotY(Node& node, float degrees) {
  node.SetLocalRotation(FromEuler(WithComponent(ToEuler(node.localRotation()), 1, degrees)));
}
inline void SetLocalRotZ(Node& node, float degrees) {
  node.SetLocalRotation(FromEuler(WithComponent(ToEuler(node.localRotation()), 2, degrees)));
}

inline void SetScaleX(Node& node, float scale) {
  node.SetLocalScale(WithComponent(node.localScale(), 0, scale));
}
inline void SetScaleY(Node& node, float scale) {
  node.SetLocalScale(WithComponent(node.localScale(), 1, scale));
}
inline void SetScaleZ(Node& node, float scale) {
  node.SetLocalScale(WithComponent(node.localScale(), 2, scale));
}

inline void SetAnchoredPositionX(Node& node, float x) {
  node.SetAnchoredPosition(WithComponent(node.anchoredPosition(), 0, x));
}
inline void SetAnchoredPositionY(Node& node, float y) {
  node.SetAnchoredPosition(WithComponent(node.anchoredPosition(), 1, y));
}

// Each moves one edge to that offset from its anchor, and leaves the other three. Offsets point right and
// up, so an inset of 10 from the right is -10.
void SetLeft(Node& node, float offset);
void SetBottom(Node& node, float offset);
void SetRight(Node& node, float offset);
void SetTop(Node& node, float offset);

/// Takes over the source's world position, world rotation and local scale.
void CopyTransform(Node& node, const Node& source);
inline Vec3 PositionBetween(const Node& from, const Node& to, float t) {
  return Lerp(from.position(), to.position(), t);
}

/// For anything with `color()` and `SetColor`.
void SetColorExcludingAlpha(auto& graphic, Color color) {
  graphic.SetColor(color.WithAlpha(graphic.color().a));
}

/// Runs the action once after that much game time, unless the component ends first.
void Invoke(Component& owner, Action action, float seconds);
