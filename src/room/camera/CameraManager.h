#pragma once

#include "core/util/Lock.h"
#include "engine/scene/Node.h"

/// A record of who has claimed the camera, and for whom. The camera itself is steered by DraggableCamera.
class CameraManager : public Component {
public:
  LockSet locks;
  Handle<Node> currentTarget;

  [[nodiscard]] Lock LockTouch() { return locks.Take(); }
  void UnlockTouch(Lock token) { locks.Release(token); }
  void FocusOnTarget(Node& target, bool /*isInstant*/ = false) { currentTarget = target; }
  void RemoveCurrentTarget() { currentTarget = nullptr; }
};
