/*
 * Turns an image's settings into triangles for its node's rectangle. `BuildMesh` takes one of four
 * paths: a fan for a partial radial fill, nine slices, tiles, or one stretched piece. All but the
 * fan end in `AddPiece`, which cuts against `filledRect`, so a straight fill runs across slices
 * and tiles as if they were one picture. The settings are public fields without setters, so
 * `NoticeChanges` finds edits by comparing them with the look last built.
 */
#include "engine/draw/UIImage.h"

UIImage::UIImage(Sprite picture, Color tint) {
  sprite = std::move(picture);
  SetColor(tint);
}

void UIImage::NoticeChanges() {
  const ImageLook& look = *this;
  if (look == _builtLook) return;
  _builtLook = look;
  SetDirty();
}

void UIImage::BuildMesh(Mesh& mesh) {
  // A sprite that is set but does not verify adds nothing, while an image with no sprite goes on
  // and is drawn as plain colour.
  if ((sprite && !sprite.Verify()) || fillAmount <= 0) return;
  // A radial fill of 1 or more takes the ordinary paths below, so a full image keeps its slices or
  // tiles. There `filledRect` cuts nothing, since no part is missing.
  if (fillMethod == FillMethod::Radial && fillAmount < 1) return AddSector(mesh);
  mesh.isInPieces = isSliced() || (type == ImageType::Tiled && sprite);
  if (isSliced()) return AddSlices(mesh);
  if (type != ImageType::Tiled || !sprite) return AddPiece(mesh, pictureRect(), WholePicture, stretchZoom());
  ForEachTile(node().rect(), sprite.size() * pictureScale,
              [&](Rect rect, Rect uv) { AddPiece(mesh, rect, uv, pictureScale); });
}

Rect UIImage::pictureRect() const {
  const Rect rect = node().rect();
  if (!preserveAspect || !sprite || isSliced() || type == ImageType::Tiled) return rect;
  // A 100 by 50 picture in a 300 by 300 rectangle has zooms of 3 and 6. The smaller one fits both
  // ways and gives 300 by 150 around the centre.
  const Vec2 zoom = rect.size() / sprite.size();
  const Vec2 half = sprite.size() * std::min(zoom.x, zoom.y) / 2.0f;
  return {rect.center() - half, rect.center() + half};
}

Rect UIImage::filledRect() const {
  Rect rect = pictureRect();
  const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
  // At a width of 200 and a fill of 0.25, 150 are missing: the left 50 stay, or the right 50 when
  // reversed.
  const float missing = rect.size()[axis] * (1 - Clamp01(fillAmount));
  if (fillReversed) {
    rect.min[axis] += missing;
  } else {
    rect.max[axis] -= missing;
  }
  return rect;
}

float UIImage::stretchZoom() const {
  const Vec2 zoom = sprite ? pictureRect().size() / sprite.size() : Vec2(1);
  return std::max(zoom.x, zoom.y);
}

/// One zoom for both axes keeps corners round. A picture sliced along one axis only follows the other.
float UIImage::sliceZoom() const {
  const Vec2 margins = sprite.slice().total(), room = node().size();
  float zoom = pictureScale;
  for (int axis = 0; axis < 2; ++axis) {
    // Without margins on this axis the whole picture has to span it: 50 pixels in a room of 100
    // give a zoom of 2, which replaces `pictureScale`.
    if (margins[axis] == 0) zoom = room[axis] / sprite.size()[axis];
  }
  for (int axis = 0; axis < 2; ++axis) {
    // Margins of 60 in all, in a room of 40, hold the zoom to two thirds, so that opposite margins
    // meet and do not overlap.
    if (margins[axis] > 0) zoom = std::min(zoom, room[axis] / margins[axis]);
  }
  return zoom;
}

/// Adds as much of a piece of the picture as the fill lets through.
void UIImage::AddPiece(Mesh& mesh, Rect rect, Rect uv, float zoom) const {
  const Rect filled = filledRect();
  const Rect shown{glm::max(rect.min, filled.min), glm::min(rect.max, filled.max)};
  // Also drops pieces without any size, such as the cells of a zero margin, before `uvAt` would
  // divide by that size.
  if (shown.width() <= 0 || shown.height() <= 0) return;
  const auto uvAt = [&](Vec2 point) { return uv.min + uv.size() * (point - rect.min) / rect.size(); };
  mesh.AddQuad(MakeQuad(shown, tint(), {uvAt(shown.min), uvAt(shown.max)}), MakeBrush(zoom));
}

void UIImage::AddSlices(Mesh& mesh) const {
  const Rect rect = node().rect();
  const float zoom = sliceZoom();
  const Insets slice = sprite.slice();
  const Vec2 low(slice.left, slice.bottom), high(slice.right, slice.top);
  // Four lines on either axis bound three cells. `lines` and `uvs` must keep the same order,
  // because `cell` cuts both with the same indices.
  const Vec2 lines[] = {rect.min, rect.min + low * zoom, rect.max - high * zoom, rect.max};
  const Vec2 uvs[] = {Vec2(0), low / sprite.size(), 1.0f - high / sprite.size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
      AddPiece(mesh, cell(lines), cell(uvs), zoom);
    }
  }
}

/// A fan from the middle with a spoke every eighth of a turn, so that it passes through the corners.
void UIImage::AddSector(Mesh& mesh) const {
  const Rect rect = pictureRect();
  const auto addVertex = [&](Vec2 uv) { return mesh.AddVertex(rect.min + rect.size() * uv, tint(), uv); };
  const auto addSpoke = [&](float turn) {
    const float angle = glm::radians(fillReversed ? -360 * turn : 360 * turn);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the spoke out to the edge of the square. An eighth
    // of a turn points to (0.71, 0.71), becomes (1, 1) and lands on the corner at uv (1, 1).
    return addVertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  const int middle = addVertex(Vec2(0.5f));
  addSpoke(0);
  for (int eighth = 1; eighth <= CeilToInt(fillAmount * 8); ++eighth) {
    // A fill of 0.3 makes three triangles, with spokes at 0.125, 0.25 and 0.3. The last one stops
    // at the fill itself.
    const int spoke = addSpoke(std::min(float(eighth) / 8, fillAmount));
    // `spoke - 1` is the spoke before, so no other vertex may be added between two spokes.
    mesh.AddTriangle(middle, spoke - 1, spoke, MakeBrush(stretchZoom()));
  }
}
