/*
 * Switches a component on and off, and hands its removal and tweens to Scenes and Tweener.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweener.h"

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  RefreshRunning();
}

void Component::RemoveFromNode() {
  Scenes::DestroyAtFrameEnd(*this);
}

Tweener Component::tween() {
  return Tweener(*this);
}

void Component::RefreshRunning() {
  const bool shouldRun = _isEnabled && !_isEnding && _node && _node->isActiveInHierarchy();
  // The flag changes before the hook, so OnEnabled or OnDisabled runs only on a real change.
  if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
  if (shouldRun) {
    OnEnabled();
  } else {
    OnDisabled();
  }
}
