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

void Painter::Begin(Rect clip, float alpha, bool isVeil) {
  _alpha = alpha;
  _list.SetVeil(isVeil);
  _clip.min = glm::round(glm::clamp(clip.min * _density, Vec2(0), _targetSize));
  _clip.max = glm::round(glm::clamp(clip.max * _density, _clip.min, _targetSize));
  _list.SetClip(
      {int(_clip.min.x), int(_targetSize.y - _clip.max.y), int(_clip.width()), int(_clip.height())});
}

Affine Painter::ToTarget(const Affine& toScreen) const {
  return {toScreen.origin * _density, toScreen.x * _density, toScreen.y * _density};
}

void Painter::PaintMesh(const Mesh& mesh, const Affine& toScreen, bool keepsSize) {
  const Affine toTarget = ToTarget(toScreen);
  for (const auto& [corners, brush] : mesh.faces) {
    const auto [a, b, c, d] = corners;
    const Quad quad{mesh.vertices[a], mesh.vertices[b], mesh.vertices[c], mesh.vertices[d]};
    PaintFace(quad, c == d, brush, toTarget, keepsSize);
  }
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

void Painter::PaintFace(Quad quad, bool isTriangle, const Brush& brush, const Affine& toTarget,
                        bool keepsSize) {
  if (quad[0].color.a + quad[1].color.a + quad[2].color.a + quad[3].color.a <= 0) return;
  for (UIVertex& corner : quad) corner.position = toTarget(corner.position);
  const float scale = toTarget.scale();
  if (IsOutside(quad, brush.outline * scale)) return;
  if (brush.glyph) return PaintLetter(quad, brush, scale, keepsSize);
  if (!brush.sprite) return EmitPlain(quad, isTriangle);

  const int level = LevelFor(brush.zoom * scale / _atlas.baseScale());
  const Atlas::Patch& patch = _atlas.Picture(brush.sprite, brush.silhouette, level);
  Emit(quad, isTriangle, patch.page, patch.uv, patch.uvSize);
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
  const Atlas::Patch& patch = _atlas.Letter(*glyph.face, glyph.index, Quarters(drawnSize), outline, shift);
  for (UIVertex& corner : quad) corner.position = pen(patch.box.min + patch.box.size() * corner.uv);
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
  const float edge = inner + 1.5f * _density;
  for (int i = 0; i < Segments; ++i) {
    for (const auto& [from, opacity, to] :
         {std::tuple(inner, 0.0f, edge), std::tuple(edge, 1.0f, outer + edge - inner)}) {
      EmitPlain({corner(i, from, opacity), corner(i, to, 1), corner(i + 1, to, 1)}, true);
      EmitPlain({corner(i, from, opacity), corner(i + 1, to, 1), corner(i + 1, from, opacity)}, true);
    }
  }
}

void Painter::EmitPlain(const Quad& quad, bool isTriangle) {
  Emit(quad, isTriangle, _page, Atlas::WhiteUv, Vec2(0));
}

void Painter::Emit(const Quad& quad, bool isTriangle, int page, Vec2 uv, Vec2 uvSize) {
  if (page < 0) return;
  _page = page;
  _list.SetTexture(_atlas.texture(page));
  DrawList::Corners corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto& [position, color, place] = quad[i];
    corners[i] = {{position.x, _targetSize.y - position.y},
                  {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * _alpha)},
                  {uv.x + uvSize.x * place.x, uv.y + uvSize.y * (1 - place.y)}};
  }
  if (isTriangle) return _list.AddTriangle(corners[0], corners[1], corners[2]);
  _list.AddQuad(corners);
}
