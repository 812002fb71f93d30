/*
 * Steers the camera in two stages each frame. First a goal is chosen, by following a node or by
 * panning, zooming and staying in bounds; then Approach eases the real position and distance
 * towards it. Focus and Unfocus only change where it is heading, whereas SetX jumps.
 */
#include "room/camera/DraggableCamera.h"

#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "flow/Mgr.h"

namespace {

/// Keeps a view of that half size between the bounds, or in their middle when it is the larger.
float Confine(float center, float half, float min, float max) {
  // With a half size of 6 between -9 and 9, a center of 8 becomes 3; with a half size of 10 it
  // becomes 0.
  return min + half < max - half ? std::clamp(center, min + half, max - half) : (min + max) / 2;
}

bool IsInterfaceIdle() {
  return !Mgr::UI().isUIEvent() && !Mgr::UI().isEventSystemLocked() && !Mgr::GS().isTapLocked();
}

}  // namespace

void DraggableCamera::Setup() {
  if (std::exchange(_isSetup, true)) return;
  target = nullptr;
  // Taken once, so the node must have its tilt before Setup.
  _tan = std::tan(glm::radians(ToEuler(node().localRotation()).x));
  _current = _goal = initialPosition;
  _currentDistance = _targetDistance = initialDistance;
}

void DraggableCamera::StopDragMove() {
  _velocity = Vec2(0);
  // Dropping the goal as well ends the easing that was still to come.
  _goal = _current;
}

void DraggableCamera::SetX(float x) {
  _current.x = _goal.x = x;
  node().SetLocalPosition({x, node().localPosition().y, node().localPosition().z});
}

void DraggableCamera::Focus(Node& followed, Action onComplete) {
  target = followed;
  _onMoveComplete = std::move(onComplete);
}

void DraggableCamera::Focus(Node& followed, float distance) {
  Focus(followed);
  _targetDistance = distance;
}

void DraggableCamera::Unfocus() {
  target = nullptr;
  _onMoveComplete = {};
}

void DraggableCamera::Unfocus(float distance) {
  Unfocus();
  _targetDistance = distance;
}

float DraggableCamera::screenHalfWidth() const {
  return screenHalfHeight() * Screen::width() / Screen::height();
}

void DraggableCamera::OnFrame() {
  if (!_isSetup) return;
  if (target) {
    Follow();
  } else {
    if (touchEnabled) {
      Pan();
      Zoom();
    }
    KeepInBounds();
  }
  Approach();
  _velocity *= dampeningX;
}

void DraggableCamera::Follow() {
  const Vec3 followed = target->position();
  // Height grows with depth so that the tilted line of sight meets the followed spot on the floor:
  // 30 units away at a tilt of 30 degrees gives about 17.3, before the offset.
  _goal = {followed.x, offsetYOnTargeting + _tan * (followed.z - node().position().z)};
}

void DraggableCamera::Pan() {
  if (Mgr::Touch().touchCount() == 1 && IsInterfaceIdle()) {
    const MyTouch& finger = Mgr::Touch().GetTouch(0);
    const Vec2 moved = finger.touch.deltaPosition * (2 * screenHalfHeight() / Screen::height());
    if (finger.phase() == TouchPhase::Moved && !finger.isHeart) _velocity = moved * Vec2(xSpeed, ySpeed);
    // A finger that comes to rest holds the room; only one that is lifted in motion lets it glide.
    if (finger.phase() == TouchPhase::Stationary) _velocity *= 0.25f;
  }
  _goal += _velocity;
}

void DraggableCamera::Zoom() {
  const std::span<const Touch> fingers = Input::touches();
  const float before = _targetDistance;
  if (fingers.size() == 2) {
    const float pinch = glm::distance(fingers[0].position, fingers[1].position);
    // When the second finger has just come down, the stored distance does not belong to this
    // pinch, so it is only renewed.
    if (fingers[1].phase != TouchPhase::Began)
      _targetDistance += (_prevFramePinchDist - pinch) * zoomSpeed / Screen::dpi();
    _prevFramePinchDist = pinch;
  }
  if (!Mgr::GS().isTapLocked()) _targetDistance -= Input::ConsumeWheel() * wheelSpeed;
  // Clamped only after a change here, so a distance given to Focus may lie outside the limits
  // until the player zooms.
  if (_targetDistance != before) _targetDistance = std::clamp(_targetDistance, minDistance, maxDistance);
}

void DraggableCamera::KeepInBounds() {
  _goal = {Confine(_goal.x, screenHalfWidth(), minX, maxX), Confine(_goal.y, screenHalfHeight(), minY, maxY)};
}

void DraggableCamera::Approach() {
  _current = Lerp(_current, _goal, Clamp01(smoothingDrag * Time::delta()));
  _currentDistance = Lerp(_currentDistance, _targetDistance, Clamp01(smoothingZoom * Time::delta()));
  // Only x decides arrival. The action is emptied before it runs, so it can start another Focus
  // with a callback of its own.
  if (_onMoveComplete && std::abs(_current.x - _goal.x) < 0.001f) std::exchange(_onMoveComplete, {})();
  node().SetLocalPosition({_current, node().localPosition().z});
  _camera->orthographicSize = _currentDistance;
}
