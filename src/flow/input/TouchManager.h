#pragma once

#include <limits>
#include <map>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

/// One finger, with what it has done since it came down.
struct MyTouch {
  Touch touch;
  /// The sum of its movements on each axis, whatever their direction, in pixels.
  Vec2 totalDelta{0};
  float totalTime = 0;
  /// It began on a heart, so it does not pan the camera.
  bool isHeart = false;
  int beginTouchObjInstanceId = 0;
  float beginTouchZPos = std::numeric_limits<float>::max();

  void OnStartPhase(const Touch& began) {
    *this = {.touch = began, .beginTouchObjInstanceId = beginTouchObjInstanceId};
  }

  void Update(const Touch& now) {
    touch = now;
    totalDelta += glm::abs(now.deltaPosition);
    totalTime += now.deltaTime;
  }

  Vec3 position() const { return {touch.position, 0}; }
  Vec2 deltaPosition() const { return touch.deltaPosition; }
  TouchPhase phase() const { return touch.phase; }
  int fingerId() const { return touch.fingerId; }
  bool isStaticTouch() const { return glm::dot(totalDelta, totalDelta) < 100; }
};

/// A record for each finger, refreshed before anything else in the frame reads it.
class TouchManager : public Component {
public:
  int touchCount() const { return static_cast<int>(Input::touches().size()); }
  MyTouch& GetTouch(int index) { return _touches.at(Input::touches()[index].fingerId); }

  void OnUpdate() {
    for (const Touch& touch : Input::touches()) {
      const auto [record, isNew] = _touches.try_emplace(touch.fingerId);
      if (isNew || touch.phase == TouchPhase::Began) {
        record->second.OnStartPhase(touch);
      } else {
        record->second.Update(touch);
      }
    }
  }

private:
  std::map<int, MyTouch> _touches;
};
