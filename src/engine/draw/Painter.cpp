#include "engine/draw/Painter.h"

#include <numbers>

#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/text/FontFace.h"

namespace {

/// A picture may be enlarged by this much before the next resolution is loaded.
constexpr float ToleratedBlur = 1.2f;
/// In pixels. Larger letters are stretched, and need no places between pixels.
constexpr float LargestLetter = 384, LargestShiftedLetter = 48;

Uint8 ToByte(float channel) {
  return channel <= 0 ? 0 : channel >= 1 ? 255 : Uint8(channel * 255 + 0.5f);
}

int Quarters(float pixels) {
  return static_cast<int>(pixels * 4 + 0.5f);
}

int LevelFor(float zoom) {
  int level = Atlas::LowestLevel;
  while (level < Atlas::HighestLevel && std::ldexp(ToleratedBlur, level) < zoom) ++level;
  return level;
}

/// While a cover hides a picture, a frame makes it only if it has made fewer pixels than this so far, so
/// that what the cover will show is ready, a little each frame, when it lifts or opens.
constexpr int CoveredPixelsAFrame = 1 << 16;

/// In screen pixels: the ring around a cover's hole over which the cover fades in, keeping the edge smooth.
constexpr float HoleEdge = 1.5f;

/// While a text grows or turns, its letters come from a few generous sizes instead of a new one each frame.
float SharedLetterSize(float size) {
  return std::exp2(std::ceil(std::log2(std::max(size, 8.0f)) * 2 + 0.3f) / 2);
}

}  // namespace

Painter::Painter(Atlas& atlas, DrawList& list, Vec2 screenSize, float density, bool isSnapshot)
    : _atlas(atlas),
      _list(list),
      _targetSize(screenSize * density),
      _density(density),
      _isSnapshot(isSnapshot) {}

void Painter::SetBand(float bottom, float top, std::function<void()> drawSoFar) {
  _band = {bottom, top};
  _drawSoFar = std::move(drawSoFar);
}

Rect Painter::ToTargetClip(Rect clip) const {
  Rect target;
  target.min = glm::round(glm::clamp(clip.min * _density, Vec2(0), _targetSize));
  target.max = glm::round(glm::clamp(clip.max * _density, target.min, _targetSize));
  return target;
}

void Painter::Begin(Rect clip, float alpha, bool isVeil) {
  _alpha = alpha;
  _list.SetVeil(isVeil);
  _clip = ToTargetClip(clip);
  if (_band) {
    _clip.min.y = std::clamp(_clip.min.y, _band->first, _band->second);
    _clip.max.y = std::clamp(_clip.max.y, _clip.min.y, _band->second);
  }
  _list.SetClip(
      {int(_clip.min.x), int(_targetSize.y - _clip.max.y), int(_clip.width()), int(_clip.height())});
}

Affine Painter::ToTarget(const Affine& toScreen) const {
  return {toScreen.origin * _density, toScreen.x * _density, toScreen.y * _density};
}

void Painter::PaintMesh(const Mesh& mesh, const Affine& toScreen, bool keepsSize) {
  const Affine toTarget = ToTarget(toScreen);
  if (mesh.isInPieces) BeginPieces();
  for (const auto& [corners, brush] : mesh.faces) {
    const auto [a, b, c, d] = corners;
    const Quad quad{mesh.vertices[a], mesh.vertices[b], mesh.vertices[c], mesh.vertices[d]};
    PaintFace(quad, c == d, brush, toTarget, keepsSize);
  }
  if (mesh.isInPieces) EndPieces();
}

void Painter::PaintQuad(const Quad& quad, const Brush& brush, const Affine& toScreen) {
  PaintFace(quad, false, brush, ToTarget(toScreen), false);
}

bool Painter::IsOutside(const Quad& quad, float margin) const {
  Vec2 min = quad[0].position, max = min;
  for (const UIVertex& corner : quad) {
    min = {std::min(min.x, corner.position.x), std::min(min.y, corner.position.y)};
    max = {std::max(max.x, corner.position.x), std::max(max.y, corner.position.y)};
  }
  // Written so that a position that is not a number counts as outside.
  return !(min.x < max.x && min.y < max.y && _clip.width() > 0 && _clip.height() > 0 &&
           max.x + margin > _clip.min.x && min.x - margin < _clip.max.x && max.y + margin > _clip.min.y &&
           min.y - margin < _clip.max.y);
}

void Painter::HideUnderCover(Rect clip, Vec2 holeCenter, float holeRadius) {
  // A hole under a pixel is not cut at all. Beyond one, a few pixels more than its ring: for the sides that
  // stand for its circle, and for letters, whose pictures may reach a little beyond their faces.
  const float inner = holeRadius * _density;
  _cover = Cover{ToTargetClip(clip), holeCenter * _density, inner < 1 ? -1 : inner + HoleEdge * _density + 4};
}

bool Painter::IsCovered(const Quad& quad, float margin) const {
  if (!_cover) return false;
  Vec2 min = quad[0].position, max = min;
  for (const UIVertex& corner : quad) {
    min = glm::min(min, corner.position);
    max = glm::max(max, corner.position);
  }
  // Only what lies inside its clip is drawn, such as the part of a backdrop larger than the screen.
  min = glm::max(min - margin, _clip.min);
  max = glm::min(max + margin, _clip.max);
  const Rect& area = _cover->area;
  if (!(min.x >= area.min.x && min.y >= area.min.y && max.x <= area.max.x && max.y <= area.max.y))
    return false;
  return glm::distance(glm::clamp(_cover->holeCenter, min, max), _cover->holeCenter) > _cover->opaqueBeyond;
}

void Painter::PaintFace(Quad quad, bool isTriangle, const Brush& brush, const Affine& toTarget,
                        bool keepsSize) {
  if (quad[0].color.a + quad[1].color.a + quad[2].color.a + quad[3].color.a <= 0) return;
  for (UIVertex& corner : quad) corner.position = toTarget(corner.position);
  const float scale = toTarget.scale();
  if (IsOutside(quad, brush.outline * scale)) return;
  const bool isCovered = IsCovered(quad, brush.outline * scale);
  _hiddenFaces += isCovered;
  if (isCovered && (!brush.sprite || brush.glyph || _band || _atlas.madePixels() >= CoveredPixelsAFrame))
    return;
  if (brush.glyph) return PaintLetter(quad, brush, scale, keepsSize);
  if (!brush.sprite) return EmitPlain(quad, isTriangle);

  const int level = LevelFor(brush.zoom * scale / _atlas.baseScale());
  if (isCovered) return _atlas.MakeAhead(brush.sprite, brush.silhouette, level);
  if (_band) {
    const auto part = SampledPart(quad, isTriangle);
    if (!part) return;
    const Atlas::Patch& patch = FetchInBand(
        [&]() -> const Atlas::Patch& { return _atlas.Slice(brush.sprite, brush.silhouette, level, *part); });
    return Emit(quad, isTriangle, patch.page, patch.uv, patch.uvSize);
  }
  const Atlas::Patch& patch = _atlas.Picture(brush.sprite, brush.silhouette, level);
  Emit(quad, isTriangle, patch.page, patch.uv, patch.uvSize, patch.isOpaque);
}

/// Cuts the face's triangles, as they are drawn, to the clip, and looks at the picture's columns and rows at
/// the corners that are left, which bound those of every point inside.
std::optional<Rect> Painter::SampledPart(const Quad& quad, bool isTriangle) const {
  struct Corner {
    Vec2 position;
    Vec2 share;
  };
  constexpr int Most = 8;
  Rect part{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
  const auto cut = [&](std::array<Corner, Most>& corners, int count, int axis, float limit, float side) {
    std::array<Corner, Most> kept;
    int left = 0;
    for (int i = 0; i < count && left < Most - 1; ++i) {
      const Corner& one = corners[i];
      const Corner& next = corners[(i + 1) % count];
      const float a = (one.position[axis] - limit) * side, b = (next.position[axis] - limit) * side;
      if (a >= 0) kept[left++] = one;
      if ((a < 0) != (b < 0)) {
        const float at = a / (a - b);
        kept[left++] = {glm::mix(one.position, next.position, at), glm::mix(one.share, next.share, at)};
      }
    }
    corners = kept;
    return left;
  };
  const auto triangle = [&](int a, int b, int c) {
    std::array<Corner, Most> corners;
    int count = 0;
    for (const int i : {a, b, c}) corners[count++] = {quad[i].position, {quad[i].uv.x, 1 - quad[i].uv.y}};
    // The draw list snaps upright corners to whole pixels before it cuts them to the clip.
    constexpr float Snapped = 1;
    for (int axis = 0; axis < 2; ++axis) {
      count = cut(corners, count, axis, _clip.min[axis] - Snapped, 1);
      count = cut(corners, count, axis, _clip.max[axis] + Snapped, -1);
    }
    for (int i = 0; i < count; ++i) {
      part.min = glm::min(part.min, corners[i].share);
      part.max = glm::max(part.max, corners[i].share);
    }
  };
  triangle(0, 1, 2);
  if (!isTriangle) triangle(0, 2, 3);
  if (!(part.min.x <= part.max.x && part.min.y <= part.max.y)) return std::nullopt;
  return part;
}

void Painter::PaintLetter(Quad quad, const Brush& brush, float scale, bool keepsSize) {
  const GlyphShape& glyph = *brush.glyph;
  const Vec2 ink = glyph.inkMax - glyph.inkMin;
  Affine pen{.x = (quad[3].position - quad[0].position) / ink.x,
             .y = (quad[1].position - quad[0].position) / ink.y};
  pen.origin = quad[0].position - pen(glyph.inkMin);

  const float size = pen.scale();
  const bool isUpright = std::abs(pen.x.x - size) + std::abs(pen.y.y - size) + std::abs(pen.x.y) < 0.02f;
  const bool isOnGrid = keepsSize && isUpright && size >= 1 && size <= LargestLetter;
  const float drawnSize = isOnGrid ? size : std::min(SharedLetterSize(size), LargestLetter);
  int shift = 0;
  if (isOnGrid) {
    const float steps = size < LargestShiftedLetter ? 4 : 1;
    const float x = std::round(pen.origin.x * steps) / steps;
    shift = Quarters(x - std::floor(x));
    pen = {.origin = {std::floor(x), std::floor(pen.origin.y + 0.51f)}};
  } else {
    pen = {pen.origin, pen.x / drawnSize, pen.y / drawnSize};
  }

  const int outline = Quarters(std::min(brush.outline * scale / size, 0.5f) * drawnSize);
  const auto letter = [&]() -> const Atlas::Patch& {
    return _atlas.Letter(*glyph.face, glyph.index, Quarters(drawnSize), outline, shift);
  };
  const Atlas::Patch& patch = _band ? FetchInBand(letter) : letter();
  for (UIVertex& corner : quad) corner.position = pen(patch.box.min + patch.box.size() * corner.uv);
  if (_band && patch.page < 0 && patch.box.width() > 0) {
    const auto part = SampledPart(quad, false);
    if (!part) return;
    // Emptied pages have forgotten the letter's measure too.
    const Atlas::Patch& slice = FetchInBand([&]() -> const Atlas::Patch& {
      letter();
      return _atlas.LetterSlice(*glyph.face, glyph.index, Quarters(drawnSize), outline, shift, part->min.y,
                                part->max.y);
    });
    return Emit(quad, false, slice.page, slice.uv, slice.uvSize);
  }
  Emit(quad, false, patch.page, patch.uv, patch.uvSize);
}

void Painter::PaintCover(Color color, Vec2 holeCenter, float holeRadius) {
  constexpr int Segments = 96;
  const Vec2 center = holeCenter * _density;
  const float inner = holeRadius * _density;
  const float outer = glm::length(glm::max(glm::abs(_clip.min - center), glm::abs(_clip.max - center))) + 4;
  if (inner >= outer || color.a <= 0) return;
  if (inner < 1) return EmitPlain(MakeQuad(_clip, color), false);

  const auto corner = [&](int segment, float radius, float opacity) {
    const float angle = float(segment % Segments) * 2 * std::numbers::pi_v<float> / Segments;
    return UIVertex{center + radius * Vec2(std::cos(angle), std::sin(angle)),
                    color.WithAlpha(color.a * opacity)};
  };
  // A thin ring that fades in keeps the edge of the hole smooth.
  const float edge = inner + HoleEdge * _density;
  for (int i = 0; i < Segments; ++i) {
    for (const auto& [from, opacity, to] :
         {std::tuple(inner, 0.0f, edge), std::tuple(edge, 1.0f, outer + edge - inner)}) {
      EmitPlain({corner(i, from, opacity), corner(i, to, 1), corner(i + 1, to, 1)}, true);
      EmitPlain({corner(i, from, opacity), corner(i + 1, to, 1), corner(i + 1, from, opacity)}, true);
    }
  }
}

void Painter::EmitPlain(const Quad& quad, bool isTriangle) {
  Emit(quad, isTriangle, _page, Atlas::WhiteUv, Vec2(0), true);
}

void Painter::Emit(const Quad& quad, bool isTriangle, int page, Vec2 uv, Vec2 uvSize, bool isOpaque) {
  if (page < 0) return;
  _page = page;
  _list.SetTexture(_atlas.texture(page));
  DrawList::Corners corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto& [position, color, place] = quad[i];
    // Beyond its picture a face samples its neighbours on the page, of which nothing is known.
    isOpaque &= place.x >= 0 && place.x <= 1 && place.y >= 0 && place.y <= 1;
    corners[i] = {{position.x, _targetSize.y - position.y},
                  {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * _alpha)},
                  {uv.x + uvSize.x * place.x, uv.y + uvSize.y * (1 - place.y)}};
  }
  _list.SetOpaque(isOpaque);
  _list.SetJoined(_piecesPainted.value_or(0) > 0);
  if (_piecesPainted) ++*_piecesPainted;
  if (isTriangle) return _list.AddTriangle(corners[0], corners[1], corners[2]);
  _list.AddQuad(corners);
}
