#include "engine/draw/Drawable.h"

#include "engine/draw/Painter.h"
#include "engine/draw/View.h"

void Drawable::Draw(Painter& painter, const View& view) {
  if (!mask) return Paint(painter, view);
  const Affine hole = view.Place(mask->node());
  painter.PaintCover(_color, hole.origin, mask->isActiveAndEnabled() ? hole.scale() * mask->diameter / 2 : 0);
}
