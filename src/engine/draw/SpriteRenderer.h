#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/Sprite.h"

/// A picture in its node's x-y plane, with its pivot at the node and 80 of its units to one of the node's.
/// Under a canvas, scale a parent by `Sprite::UnitsPerWorldUnit` to show it at its own size.
class SpriteRenderer : public WorldDrawable {
public:
  SpriteSlot sprite;
  bool flipX = false;
  /// Repeats the picture over `size`, from the bottom left.
  bool tiled = false;
  Vec2 size{1};
  /// Draws only the picture's shape, in this colour.
  std::optional<Color> silhouette;

  explicit SpriteRenderer(Sprite picture = {}, SortingLayer layer = SortingLayer::Default, int order = 0);

  /// What it covers, in its node's units.
  Rect localBounds() const;

private:
  void Paint(Painter& painter, const View& view) override;
  Rect unflippedBounds() const;
};
