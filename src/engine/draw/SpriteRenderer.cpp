/*
 * Paints a picture, once or tiled, in its node's units; painting and bounds share one unflipped
 * rectangle, mirrored about the node when flipped.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"
#include "engine/draw/View.h"

SpriteRenderer::SpriteRenderer(Sprite picture, SortingLayer layer, int order) {
  sprite = std::move(picture);
  SetSorting(layer, order);
}

Rect SpriteRenderer::unflippedBounds() const {
  const Vec2 extent = tiled ? size : sprite.worldSize();
  // The pivot lands on zero: at pivot.x 0.25 and width 4, x runs from -1 to 3, or -3 to 1 once
  // flipped.
  return {-sprite.pivot() * extent, (1.0f - sprite.pivot()) * extent};
}

Rect SpriteRenderer::localBounds() const {
  return Affine{.x = {flipX ? -1 : 1, 0}}.Bounds(unflippedBounds());
}

void SpriteRenderer::Paint(Painter& painter, const View& view) {
  if (!sprite.Verify()) return;
  Affine toScreen = view.Place(node());
  // Negating the axis, not the rectangle, mirrors each tile's picture and position together, in
  // step with `localBounds`.
  if (flipX) toScreen.x = -toScreen.x;
  const Brush brush{
      .sprite = sprite, .zoom = 1 / Sprite::UnitsPerWorldUnit, .silhouette = silhouette.has_value()};
  const Color tint = color() * silhouette.value_or(Color{});
  const auto paint = [&](Rect rect, Rect uv) {
    painter.PaintQuad(MakeQuad(rect, tint, uv), brush, toScreen);
  };
  if (!tiled) return paint(unflippedBounds(), WholePicture);
  painter.BeginPieces();
  ForEachTile(unflippedBounds(), sprite.worldSize(), paint);
  painter.EndPieces();
}
