#pragma once

#include "engine/draw/View.h"
#include "engine/scene/Node.h"

/// An orthographic camera that looks along its node's +z. Cameras do not draw in turn: each only says how
/// the things on its layers are projected, and everything is drawn in one order.
class Camera : public Component {
public:
  /// Half the height of the view, in world units. At 12 a picture is as large as on a canvas.
  float orthographicSize = 12;
  LayerMask layers = ~LayerMask(Layer::UI);
  /// The main camera's is what shows where nothing is drawn.
  Color background = Color::Hex(0xFFF8EC);
  /// Of the active cameras that see a layer the highest shows it, and of equals the oldest.
  int priority = 0;

  /// The camera of the default layer. Both are empty when there is none.
  static Handle<Camera> Main() { return For(Layer::Default); }
  static Handle<Camera> For(Layer layer);

  View view() const;
  Vec3 forward() const { return node().forward(); }
  /// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const { return view().ToScreen(world); }
  Vec3 ScreenToWorld(Vec3 screen) const { return view().ToWorld(screen); }
  Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(Vec3(screen, 0)); }

  void OnCreated() override;
};
