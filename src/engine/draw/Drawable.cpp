/*
 * Paints a drawable itself or, given a mask, a holed sheet instead.
 */
#include "engine/draw/Drawable.h"

#include "engine/draw/Painter.h"
#include "engine/draw/View.h"

std::pair<Vec2, float> Drawable::Hole(const View& view) const {
  const Affine hole = view.Place(mask->node());
  // Diameter 100 at scale 0.5 gives radius 25.
  return {hole.origin, mask->isActiveAndEnabled() ? hole.scale() * mask->diameter / 2 : 0};
}

void Drawable::Draw(Painter& painter, const View& view) {
  if (!mask) return Paint(painter, view);
  const auto [center, radius] = Hole(view);
  painter.PaintCover(_color, center, radius);
}
