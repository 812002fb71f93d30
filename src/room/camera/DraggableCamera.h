#pragma once

#include "engine/draw/Camera.h"

/// The room's camera: a finger pans it and lets it glide, a pinch or the wheel zooms it, and it can follow
/// a node. Its "distance" is half the height of the view; it never moves in depth.
class DraggableCamera : public Component {
public:
  /// Empty while the player pans.
  Handle<Node> target;
  /// The bounds of what may be seen while it is not following.
  float maxX = 25, minX = 5, maxY = 13, minY = 11;
  float offsetYOnTargeting = 0.5f;
  float maxDistance = 25, minDistance = 5;
  float xSpeed = 1, ySpeed = 1;
  /// Distance for each inch of a pinch, and for each notch of the wheel.
  float zoomSpeed = 20, wheelSpeed = 1;
  /// The share of its momentum that it keeps each frame.
  float dampeningX = 0.9f;
  /// How quickly it closes in on where it is heading, per second.
  float smoothingDrag = 0.1f, smoothingZoom = 0.05f;
  bool touchEnabled = false;
  float initialDistance = 12;
  Vec3 initialPosition{0};

  /// It does nothing before this; later calls change nothing.
  void Setup();

  void StopDragMove();
  void SetX(float x);
  void SetTargetX(float x) { _goal.x = x; }

  /// `onComplete` runs once, when it has arrived.
  void Focus(Node& followed, Action onComplete = {});
  void Focus(Node& followed, float distance);
  void Unfocus();
  void Unfocus(float distance);

  float screenHalfWidth() const;
  float screenHalfHeight() const { return _camera->orthographicSize; }

  void OnCreated() override { _camera = node().GetOrAdd<Camera>(); }
  void OnFrame() override;

private:
  void Follow();
  void Pan();
  void Zoom();
  void KeepInBounds();
  void Approach();

  Handle<Camera> _camera;
  Vec2 _current{0}, _goal{0}, _velocity{0};
  float _currentDistance = 0, _targetDistance = 0;
  float _prevFramePinchDist = 0;
  float _tan = 0;
  Action _onMoveComplete;
  bool _isSetup = false;
};
