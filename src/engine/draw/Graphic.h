#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/Mesh.h"

/// A widget's visible part: a mesh in its node's rectangle, built when first drawn and kept until it changes.
class Graphic : public Drawable {
public:
  /// Whether it catches presses anywhere in its rectangle.
  bool raycastTarget = true;

  /// The topmost graphic that catches a press at a screen point, minding clips and fade groups.
  static Handle<Graphic> At(Vec2 screenPoint);

  /// What a layout should give it, when it may be at most so wide; 0 is no limit.
  virtual Vec2 PreferredSize(float /*maxWidth*/ = 0) { return Vec2(0); }

  /// Has the mesh rebuilt before it is next drawn. A new colour or rectangle is noticed without this.
  void SetDirty() { _isDirty = true; }
  const Mesh& mesh();

protected:
  Graphic() : Drawable(Role::Graphic) {}

  /// Fills an empty mesh, in the node's own units and with `color()` already applied.
  virtual void BuildMesh(Mesh& mesh) = 0;
  /// The place to call `SetDirty` for public fields that changed.
  virtual void NoticeChanges() {}

private:
  void Paint(Painter& painter, const View& view) final;
  bool KeepsSize(float scale);

  Mesh _mesh;
  Rect _builtRect;
  Color _builtColor;
  bool _isDirty = true;
  float _lastScale = 0;
  int _framesToSettle = 0;
};

/// Changes the mesh of the graphic on its node each time that is rebuilt.
class MeshEffect : public Component {
public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

  /// To be called after a change to the effect's settings.
  void SetVerticesDirty();

  void OnEnabled() override { SetVerticesDirty(); }
  void OnDisabled() override { SetVerticesDirty(); }
};
