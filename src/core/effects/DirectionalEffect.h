#pragma once

#include "engine/draw/Graphic.h"

/// Recolours a graphic's vertices by how far along a direction each lies.
class DirectionalEffect : public MeshEffect {
public:
  /// Degrees, anticlockwise from the right.
  float angle = 0;

  /// A mesh without extent in that direction is left alone.
  void ModifyMesh(Mesh& mesh) final;

protected:
  /// `progress` is 0 at the near end and 1 at the far end.
  virtual Color Recolor(Color color, float progress) = 0;
  /// Blends in steps of 8 bits a channel, rounding down.
  static Color Blend(Color from, Color to, float progress);
};
