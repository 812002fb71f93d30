#pragma once

#include "engine/draw/Graphic.h"

/// `Sliced` keeps the picture's nine-slice margins unstretched, and is `Simple` for a picture without any.
enum class ImageType { Simple, Sliced, Tiled };

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// The settings of an image, apart so that a change to any of them is found by one comparison.
struct ImageLook {
  /// Without one, the image is a rectangle of plain colour.
  SpriteSlot sprite;
  ImageType type = ImageType::Sliced;
  /// Fits an unsliced picture into the middle of the rectangle without distorting it.
  bool preserveAspect = false;
  /// The size of slice margins and tiles. Margins also shrink by themselves where they would not fit.
  float pictureScale = 1;
  /// How much of the image is shown, from 0 to 1.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillReversed = false;
  /// Draws only the picture's shape, in this colour.
  std::optional<Color> silhouette;

  bool operator==(const ImageLook&) const = default;
};

/// A picture or a plain colour that fills its node's rectangle.
class UIImage : public Graphic, public ImageLook {
public:
  explicit UIImage(Sprite picture = {}, Color tint = {});

  Vec2 PreferredSize(float /*maxWidth*/ = 0) override { return sprite.size(); }
  /// Gives the node the picture's own size.
  void SetNativeSize() { node().SetSize(sprite.size()); }

private:
  void BuildMesh(Mesh& mesh) override;
  void NoticeChanges() override;

  bool isSliced() const { return type == ImageType::Sliced && sprite.slice() != Insets{}; }
  Color tint() const { return color() * silhouette.value_or(Color{}); }
  Brush MakeBrush(float zoom) const {
    return {.sprite = sprite, .zoom = zoom, .silhouette = silhouette.has_value()};
  }
  Rect pictureRect() const;
  Rect filledRect() const;
  float sliceZoom() const;
  float stretchZoom() const;
  void AddPiece(Mesh& mesh, Rect rect, Rect uv, float zoom) const;
  void AddSlices(Mesh& mesh) const;
  void AddSector(Mesh& mesh) const;

  ImageLook _builtLook;
};
