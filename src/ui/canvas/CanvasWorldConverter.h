#pragma once

#include "engine/draw/Canvas.h"

/// Carries positions between the screen, the room's world, the interface's world and canvas units. Its
/// node's rectangle is the play area.
class CanvasWorldConverter : public Component {
public:
  /// Kept clear of each edge of the play area, in world units.
  static constexpr float mergin = 0.7f;

  Handle<Camera> mainCamera, uiCamera;

  CanvasWorldConverter(Handle<Camera> mainCamera, Handle<Camera> uiCamera)
      : mainCamera(mainCamera), uiCamera(uiCamera) {}

  float gamePlayBottomY() const { return Corner(node().rect().min).y + mergin; }
  float gamePlayTopY() const { return Corner(node().rect().max).y - mergin; }
  float gamePlayLeftX() const { return Corner(node().rect().min).x + mergin; }
  float gamePlayRightX() const { return Corner(node().rect().max).x - mergin; }
  Vec2 GetRandomGamePlayVector2() const;

  Vec3 screenToUICamera(Vec3 screen) const { return uiCamera->ScreenToWorld(screen); }
  Vec3 screenToMain(Vec3 screen) const { return mainCamera->ScreenToWorld(screen); }
  /// What lies over a point of the room on the interface.
  Vec3 mainToUICamera(Vec3 room) const { return screenToUICamera(mainCamera->WorldToScreen(room)); }

  // These three give canvas units from the bottom left.
  Vec2 uiToScreen(Vec3 ui, Canvas& canvas) const {
    return Vec2(uiCamera->WorldToScreen(ui)) / canvas.scaleFactor();
  }
  Vec3 mainToUIScreen(Vec3 room, Canvas& canvas) const {
    return {uiToScreen(mainToUICamera(room), canvas), 0};
  }
  Vec3 mainToScreen(Vec3 room, Canvas& canvas) const {
    return mainCamera->WorldToScreen(room) / canvas.scaleFactor();
  }

private:
  Vec3 Corner(Vec2 local) const { return node().TransformPoint({local, 0}); }
};
