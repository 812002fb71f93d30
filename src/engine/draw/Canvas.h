#pragma once

#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"

/// Draws what is below it in hierarchy order, as one piece of the global order. Disabled, it hides it all.
///
/// A screen canvas sizes and scales its node to fill the screen, showing at least 1080 by 1920 units.
/// One inside another canvas leaves its node alone and instead lifts it: that subtree is drawn and pressed
/// at this canvas's own layer and order, outside any clipping.
class Canvas : public DrawPart, public Sorted {
public:
  /// A world canvas keeps its place and size, starts scaled to 80 units a world unit, and never lifts.
  enum class Mode { Screen, World };

  /// Which side of the reference size fills the screen; `Both` takes whichever lets all of it show.
  enum class Match { Both, Width, Height };

  static constexpr Vec2 ReferenceSize{1080, 1920};

  Match match = Match::Both;

  explicit Canvas(int order = 0, Handle<Camera> camera = {});
  explicit Canvas(Mode mode);

  Mode mode() const { return _mode; }
  /// The outermost canvas around this one, or itself.
  Canvas& root();
  Handle<Camera> camera() { return root()._camera; }
  /// Without a camera, a screen canvas's world positions are screen points.
  void SetCamera(Handle<Camera> camera);
  /// None for a world canvas that no camera sees.
  std::optional<View> view() const;

  /// Screen pixels for each unit of a screen canvas.
  static float ScaleFor(Match match);
  float scaleFactor() { return ScaleFor(root().match); }
  /// How far a screen canvas's edges lie outside the safe area, in its units.
  Insets safeInsets();

  /// Follows the screen and the camera. It does so by itself every frame.
  void Fit();

  void OnCreated() override;
  void OnEnabled() override { Fit(); }
  void OnLateFrame() override { Fit(); }

private:
  Mode _mode = Mode::Screen;
  Handle<Camera> _camera;
};
