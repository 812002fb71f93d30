#pragma once

#include "engine/scene/Node.h"

class Painter;
struct View;

/// A component that has a say in drawing. Its role lets the walk over the tree tell them apart cheaply.
class DrawPart : public Component {
public:
  enum class Role { Canvas, SortingGroup, FadeGroup, ClipRect, Graphic, WorldDrawable };

  Role role() const { return _role; }

protected:
  explicit DrawPart(Role role) : _role(role) {}

private:
  Role _role;
};

/// A place in the drawing order: by layer, then by order, then from far to near.
struct Sorted {
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  void SetSorting(SortingLayer layer, int order) { *this = {layer, order}; }
};

/// A round hole around its node, for the drawables that name it as their `mask`. Scale the node to open it.
class CircleMask : public Component {
public:
  /// In its node's own units.
  float diameter = 1;
};

/// Something that is seen.
class Drawable : public DrawPart {
public:
  /// With a mask it is drawn as a sheet of its colour over the whole screen, holed while the mask is active.
  Handle<CircleMask> mask;
  /// It lies mostly beneath something that fades with it, so it fades sooner and does not show through.
  bool isBacking = false;
  /// A dialog's veil: while it lies translucent over the whole window, what is drawn before it holds still.
  /// A sheet that only darkens the scene, such as a fever's night, is none: what lies below it moves on.
  bool isVeil = false;

  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// With a mask: the hole's middle and radius in screen pixels, as `Draw` cuts it, the radius nought while
  /// the mask is inactive.
  std::pair<Vec2, float> Hole(const View& view) const;

  void Draw(Painter& painter, const View& view);

protected:
  using DrawPart::DrawPart;

  virtual void Paint(Painter& painter, const View& view) = 0;

private:
  Color _color;
};

/// A drawable that sorts itself among the things of the world. Under a canvas it takes its turn in the
/// hierarchy instead, and is clipped and faded like a widget.
class WorldDrawable : public Drawable, public Sorted {
protected:
  WorldDrawable() : Drawable(Role::WorldDrawable) {}
};
