#pragma once

#include "engine/draw/Drawable.h"

/// Fades its node and everything below it: widgets, sprites and particles. Groups multiply.
class FadeGroup : public DrawPart {
public:
  /// Off, the controls below still catch presses but do not answer them.
  bool interactable = true;
  /// Off, presses pass through. A group that is merely transparent still catches them.
  bool blocksRaycasts = true;

  explicit FadeGroup(float alpha = 1) : DrawPart(Role::FadeGroup), _alpha(alpha) {}

  float alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

  /// Whether no group on or above the node has `interactable` off.
  static bool IsInteractable(const Node& node) {
    const Handle<FadeGroup> group = node.Get<FadeGroup>();
    if (group && group->isEnabled() && !group->interactable) return false;
    return !node.parent() || IsInteractable(*node.parent());
  }

private:
  float _alpha;
};
