#include "engine/draw/DrawList.h"

#include <bit>

#include "engine/draw/Atlas.h"

namespace {

/// Beyond this doubled area, in pixels, the software renderer's integer texture coordinates overflow.
constexpr float LargestSoftwareTriangle = 200'000;

float DoubledArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b) {
  const auto mix = [](Uint8 one, Uint8 other) { return Uint8((one + other) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
           mix(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

bool IsPlain(const SDL_Vertex& vertex) {
  return vertex.tex_coord.x == Atlas::WhiteUv.x && vertex.tex_coord.y == Atlas::WhiteUv.y;
}

bool IsOneColor(const DrawList::Corners& corners) {
  const auto color = [](const SDL_Vertex& corner) { return std::bit_cast<Uint32>(corner.color); };
  return std::ranges::count(corners, color(corners[0]), color) == 4;
}

/// Moves both ends to whole texels, at least one apart.
void SnapToTexels(float& from, float& to, float texels) {
  const float direction = to < from ? -1 : 1;
  const float first = std::round(from * texels), last = std::round(to * texels);
  from = first / texels;
  to = (last == first ? first + direction : last) / texels;
}

/// Cuts an upright quad's edges along one axis, from `from` to `to` in either order, to the range from `low`
/// to `high`, taking the picture's coordinates along.
void CutToRange(float& from, float& to, float& uvFrom, float& uvTo, float low, float high) {
  const float length = to - from;
  if (length == 0 || (std::min(from, to) >= low && std::max(from, to) <= high)) return;
  const auto uvAt = [&](float at) { return uvFrom + (uvTo - uvFrom) * (at - from) / length; };
  const float cutFrom = std::clamp(from, low, high), cutTo = std::clamp(to, low, high);
  std::tie(uvFrom, uvTo) = std::pair(uvAt(cutFrom), uvAt(cutTo));
  std::tie(from, to) = std::pair(cutFrom, cutTo);
}

/// Whether the shape can draw a pixel inside `clip`: it draws only within the whole pixels around its
/// corners.
bool Reaches(const DrawList::Shape& shape, const SDL_Rect& clip) {
  const std::size_t count = shape.isTriangle ? 3 : 4;
  float left = shape.corners[0].position.x, right = left, top = shape.corners[0].position.y, bottom = top;
  for (std::size_t i = 1; i < count; ++i) {
    left = std::min(left, shape.corners[i].position.x);
    right = std::max(right, shape.corners[i].position.x);
    top = std::min(top, shape.corners[i].position.y);
    bottom = std::max(bottom, shape.corners[i].position.y);
  }
  return !(std::floor(left) >= float(clip.x + clip.w) || std::ceil(right) <= float(clip.x) ||
           std::floor(top) >= float(clip.y + clip.h) || std::ceil(bottom) <= float(clip.y));
}

/// Whether the quad's edges run along the window's, in either order, as a flip may leave them.
bool IsUpright(const DrawList::Corners& corners) {
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
  return std::abs(bottomLeft.position.x - topLeft.position.x) < 0.25f &&
         std::abs(topLeft.position.y - topRight.position.y) < 0.25f &&
         std::abs(topRight.position.x - bottomRight.position.x) < 0.25f;
}

/// Where upright corners land once snapped to whole pixels, as `AddSoftwareQuad` snaps them.
float Snapped(float position) {
  return std::floor(position + 0.51f);
}

/// The whole pixels that the shape paints over opaquely, as the software renderer copies it; empty when it
/// may let something below it show.
SDL_Rect Hidden(const DrawList::Shape& shape) {
  const SDL_Vertex &bottomLeft = shape.corners[0], &topRight = shape.corners[2];
  if (!shape.isOpaque || shape.isTriangle || !IsUpright(shape.corners) || !IsOneColor(shape.corners) ||
      bottomLeft.color.a != 255)
    return {};
  const float left = Snapped(bottomLeft.position.x), right = Snapped(topRight.position.x);
  const float top = Snapped(topRight.position.y), bottom = Snapped(bottomLeft.position.y);
  // One far off the window, or not a number, hides nothing there.
  for (const float edge : {left, right, top, bottom}) {
    if (!(std::abs(edge) < 1e6f)) return {};
  }
  const SDL_Rect painted{int(std::min(left, right)), int(std::min(top, bottom)), int(std::abs(right - left)),
                         int(std::abs(bottom - top))};
  SDL_Rect hidden{};
  SDL_IntersectRect(&painted, &shape.clip, &hidden);
  return hidden;
}

/// Adds to `pieces` what is left of `rect` outside `hole`: up to four rectangles.
void Subtract(const SDL_Rect& rect, const SDL_Rect& hole, std::vector<SDL_Rect>& pieces) {
  SDL_Rect inside;
  if (!SDL_IntersectRect(&rect, &hole, &inside)) {
    pieces.push_back(rect);
    return;
  }
  const int right = rect.x + rect.w, bottom = rect.y + rect.h;
  const int insideRight = inside.x + inside.w, insideBottom = inside.y + inside.h;
  if (inside.y > rect.y) pieces.push_back({rect.x, rect.y, rect.w, inside.y - rect.y});
  if (insideBottom < bottom) pieces.push_back({rect.x, insideBottom, rect.w, bottom - insideBottom});
  if (inside.x > rect.x) pieces.push_back({rect.x, inside.y, inside.x - rect.x, inside.h});
  if (insideRight < right) pieces.push_back({insideRight, inside.y, right - insideRight, inside.h});
}

}  // namespace

DrawList::DrawList(SDL_Renderer* target, SDL_Point turnedPageSize, bool turnsCutPictures)
    : _isSoftware(IsSoftware(target)), _turnsCutPictures(turnsCutPictures) {
  if (_isSoftware) _turned = std::make_unique<TurnedPage>(target, turnedPageSize);
}

void DrawList::Clear() {
  _shapes.clear();
  if (_turned) _turned->Clear();
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

void DrawList::AddQuad(const Corners& corners) {
  _shapes.push_back({_texture, _clip, corners, false, _isVeil, _isOpaque, _joinsPrevious});
}

void DrawList::AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  _shapes.push_back({_texture, _clip, {a, b, c, c}, true, _isVeil, _isOpaque, _joinsPrevious});
}

void DrawList::Build(std::span<const Shape> shapes, std::span<const SDL_Rect> areas) {
  if (_turned) _turned->Clear();
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _uncovered.clear();
  if (areas.empty()) {
    for (const Shape& shape : shapes) BuildShape(shape, shape.clip);
    return;
  }
  for (const SDL_Rect& area : areas) {
    AddUncovered(shapes, area);
    for (const Shape& shape : shapes) {
      SDL_Rect clip;
      if (SDL_IntersectRect(&shape.clip, &area, &clip)) BuildShape(shape, clip);
    }
  }
}

DrawList::Made DrawList::BuildWhileTurnedPageHasRoom(std::span<const Shape> shapes) {
  Build({}, {});
  if (shapes.empty()) return {};
  BuildShape(shapes[0], shapes[0].clip);
  if (wasTurnedPageFull()) return {1, true};
  for (std::size_t built = 1; built < shapes.size(); ++built) {
    const std::size_t vertices = _vertices.size(), indices = _indices.size(), batches = _batches.size();
    const std::optional<Batch> last = _batches.empty() ? std::nullopt : std::optional(_batches.back());
    BuildShape(shapes[built], shapes[built].clip);
    if (!wasTurnedPageFull()) continue;
    _vertices.resize(vertices);
    _indices.resize(indices);
    _batches.resize(batches);
    if (last) _batches.back() = *last;
    return {built, false};
  }
  return {shapes.size(), false};
}

/// The background shows only where no opaque shape paints over it, which in a room is nowhere: its walls and
/// floors are opaque tiles.
void DrawList::AddUncovered(std::span<const Shape> shapes, SDL_Rect area) {
  const std::size_t first = _uncovered.size();
  _uncovered.push_back(area);
  for (const Shape& shape : shapes) {
    const SDL_Rect hidden = Hidden(shape);
    if (SDL_RectEmpty(&hidden) || !SDL_HasIntersection(&hidden, &area)) continue;
    _cut.clear();
    for (std::size_t i = first; i < _uncovered.size(); ++i) Subtract(_uncovered[i], hidden, _cut);
    _uncovered.resize(first);
    _uncovered.insert(_uncovered.end(), _cut.begin(), _cut.end());
    if (_uncovered.size() == first) return;
  }
}

void DrawList::BuildShape(const Shape& shape, SDL_Rect clip) {
  // A shape that misses its clip draws nothing, but SDL's software renderer would still take each of its
  // triangles in turn, for each area drawn.
  if (!Reaches(shape, clip)) return;
  _texture = shape.texture;
  _clip = clip;
  if (shape.isTriangle) return BuildTriangle(shape.corners[0], shape.corners[1], shape.corners[2]);
  BuildQuad(shape.corners);
}

void DrawList::BuildQuad(const Corners& corners) {
  if (_isSoftware) return AddSoftwareQuad(corners);
  Append(corners, {0, 1, 2, 0, 2, 3});
}

/// The software renderer copies upright rectangles quickly and smoothly, but truncates their edges, which
/// opens seams, and takes a quarter turn for upright too. So upright quads are snapped. Turned pictures are
/// turned on a page of their own and copied upright, and what is left is fanned.
void DrawList::AddSoftwareQuad(Corners corners) {
  auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
  const bool isUpright = IsUpright(corners);
  if (!isUpright && !IsPlain(bottomLeft)) {
    if (const auto upright = _turned->Turn(_texture, corners, _clip)) {
      SDL_Texture* const picture = std::exchange(_texture, _turned->texture());
      AddSoftwareQuad(*upright);
      _texture = picture;
      return;
    }
  }
  if (!isUpright) {
    const SDL_Vertex middle = Between(bottomLeft, topRight);
    for (int i = 0; i < 4; ++i) BuildTriangle(corners[i], corners[(i + 1) % 4], middle);
    return;
  }
  for (SDL_Vertex* corner : {&bottomLeft, &topRight}) {
    corner->position = {Snapped(corner->position.x), Snapped(corner->position.y)};
  }
  if (_turnsCutPictures && !IsPlain(bottomLeft) && IsCutStretched(corners)) return;
  // SDL scales a picture that reaches past the target's edge whole, on a surface of its own, before it clips;
  // and a clip that leaves less than a texel of a stretched picture leaves nothing. So the quad is cut here.
  CutToRange(bottomLeft.position.x, topRight.position.x, bottomLeft.tex_coord.x, topRight.tex_coord.x,
             float(_clip.x), float(_clip.x + _clip.w));
  CutToRange(topRight.position.y, bottomLeft.position.y, topRight.tex_coord.y, bottomLeft.tex_coord.y,
             float(_clip.y), float(_clip.y + _clip.h));
  if (!IsPlain(bottomLeft)) {
    int width = 0, height = 0;
    SDL_QueryTexture(_texture, nullptr, nullptr, &width, &height);
    SnapToTexels(bottomLeft.tex_coord.x, topRight.tex_coord.x, float(width));
    SnapToTexels(topRight.tex_coord.y, bottomLeft.tex_coord.y, float(height));
    // SDL truncates a coordinate times the page's size, which on a page whose size is no power of two, as a
    // photo's are, may fall a hair short of the texel meant; so each corner is moved a hair past it. SDL
    // refuses a whole call for one texel past the page, as a slice of a tall picture may ask.
    constexpr float Hair = 1.0f / 256;
    for (SDL_Vertex* corner : {&bottomLeft, &topRight}) {
      corner->tex_coord = {std::clamp(corner->tex_coord.x + Hair / float(width), 0.0f, 1.0f),
                           std::clamp(corner->tex_coord.y + Hair / float(height), 0.0f, 1.0f)};
    }
  }
  for (const auto member : {&SDL_Vertex::position, &SDL_Vertex::tex_coord}) {
    topLeft.*member = {(bottomLeft.*member).x, (topRight.*member).y};
    bottomRight.*member = {(topRight.*member).x, (bottomLeft.*member).y};
  }
  if (bottomLeft.position.x == topRight.position.x || bottomLeft.position.y == topRight.position.y) return;
  if (!IsOneColor(corners)) {
    BuildTriangle(bottomLeft, topLeft, topRight);
    return BuildTriangle(bottomLeft, topRight, bottomRight);
  }
  // It knows a rectangle only by a diagonal from the top left of the screen, wherever a flip has put that.
  if ((topLeft.position.x < bottomRight.position.x) != (topLeft.position.y < bottomRight.position.y)) {
    std::ranges::rotate(corners, corners.begin() + 1);
  }
  Append(corners, {1, 2, 3, 1, 3, 0});
}

/// Cutting a stretched picture moves its texels by up to half of one, as the software renderer copies whole
/// texels; a picture drawn in pieces would show the seams. So such a picture is sampled on the turned page
/// instead, from the texels that the whole would have, and copied as it is.
bool DrawList::IsCutStretched(const Corners& snapped) {
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = snapped;
  const bool isCut = std::min(bottomLeft.position.y, topRight.position.y) < float(_clip.y) ||
                     std::max(bottomLeft.position.y, topRight.position.y) > float(_clip.y + _clip.h);
  int width = 0, height = 0;
  SDL_QueryTexture(_texture, nullptr, nullptr, &width, &height);
  const float texelsAcross = std::abs(topRight.tex_coord.x - bottomLeft.tex_coord.x) * float(width);
  const float texelsUp = std::abs(topRight.tex_coord.y - bottomLeft.tex_coord.y) * float(height);
  const bool isStretched =
      std::abs(texelsAcross - std::abs(topRight.position.x - bottomLeft.position.x)) > 0.01f ||
      std::abs(texelsUp - std::abs(topRight.position.y - bottomLeft.position.y)) > 0.01f;
  if (!isCut || !isStretched) return false;
  Corners whole = snapped;
  auto& [left, up, right, down] = whole;
  SnapToTexels(left.tex_coord.x, right.tex_coord.x, float(width));
  SnapToTexels(right.tex_coord.y, left.tex_coord.y, float(height));
  for (const auto member : {&SDL_Vertex::position, &SDL_Vertex::tex_coord}) {
    up.*member = {(left.*member).x, (right.*member).y};
    down.*member = {(right.*member).x, (left.*member).y};
  }
  const auto upright = _turned->Turn(_texture, whole, _clip);
  if (!upright) return false;
  SDL_Texture* const picture = std::exchange(_texture, _turned->texture());
  AddSoftwareQuad(*upright);
  _texture = picture;
  return true;
}

void DrawList::BuildTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const auto isOnPage = [](const SDL_Vertex& corner) {
    constexpr float Slack = 1e-3f;
    return corner.tex_coord.x >= -Slack && corner.tex_coord.x <= 1 + Slack && corner.tex_coord.y >= -Slack &&
           corner.tex_coord.y <= 1 + Slack;
  };
  if (_isSoftware && !(isOnPage(a) && isOnPage(b) && isOnPage(c))) return BuildCutTriangle(a, b, c);
  const float area = _isSoftware && !IsPlain(a) ? DoubledArea(a.position, b.position, c.position) : 0;
  if (area <= LargestSoftwareTriangle || area > LargestSoftwareTriangle * 4096) {
    return Append(std::array{a, b, c}, {0, 1, 2});
  }
  const SDL_Vertex ab = Between(a, b), bc = Between(b, c), ca = Between(c, a);
  BuildTriangle(a, ab, ca);
  BuildTriangle(ab, b, bc);
  BuildTriangle(ca, bc, c);
  BuildTriangle(ab, bc, ca);
}

/// A triangle whose picture reaches past its page, as a slice of a tall picture does, is cut to the clip,
/// where it finds its texels, so that the software renderer reads none outside the page.
void DrawList::BuildCutTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  constexpr int Most = 8;
  const auto mix = [](const SDL_Vertex& one, const SDL_Vertex& other, float at) {
    const auto channel = [at](Uint8 from, Uint8 to) {
      return Uint8(std::lround(float(from) + (float(to) - float(from)) * at));
    };
    return SDL_Vertex{{one.position.x + (other.position.x - one.position.x) * at,
                       one.position.y + (other.position.y - one.position.y) * at},
                      {channel(one.color.r, other.color.r), channel(one.color.g, other.color.g),
                       channel(one.color.b, other.color.b), channel(one.color.a, other.color.a)},
                      {one.tex_coord.x + (other.tex_coord.x - one.tex_coord.x) * at,
                       one.tex_coord.y + (other.tex_coord.y - one.tex_coord.y) * at}};
  };
  std::array<SDL_Vertex, Most> corners{a, b, c};
  int count = 3;
  const auto cut = [&](float SDL_FPoint::* axis, float limit, float side) {
    std::array<SDL_Vertex, Most> kept;
    int left = 0;
    for (int i = 0; i < count && left < Most - 1; ++i) {
      const SDL_Vertex &one = corners[i], &next = corners[(i + 1) % count];
      const float from = (one.position.*axis - limit) * side, to = (next.position.*axis - limit) * side;
      if (from >= 0) kept[left++] = one;
      if ((from < 0) != (to < 0)) kept[left++] = mix(one, next, from / (from - to));
    }
    corners = kept;
    count = left;
  };
  cut(&SDL_FPoint::x, float(_clip.x), 1);
  cut(&SDL_FPoint::x, float(_clip.x + _clip.w), -1);
  cut(&SDL_FPoint::y, float(_clip.y), 1);
  cut(&SDL_FPoint::y, float(_clip.y + _clip.h), -1);
  for (SDL_Vertex& corner : std::span(corners).first(std::size_t(count))) {
    corner.tex_coord = {std::clamp(corner.tex_coord.x, 0.0f, 1.0f),
                        std::clamp(corner.tex_coord.y, 0.0f, 1.0f)};
  }
  for (int i = 1; i + 1 < count; ++i) Append(std::array{corners[0], corners[i], corners[i + 1]}, {0, 1, 2});
}

void DrawList::Append(std::span<const SDL_Vertex> vertices, std::initializer_list<int> indices) {
  if (_batches.empty() || _batches.back().texture != _texture ||
      !SDL_RectEquals(&_batches.back().clip, &_clip)) {
    _batches.push_back(
        {_texture, _clip, static_cast<int>(_vertices.size()), static_cast<int>(_indices.size())});
  }
  Batch& batch = _batches.back();
  for (const int index : indices) _indices.push_back(batch.vertexCount + index);
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  batch.vertexCount += static_cast<int>(vertices.size());
  batch.indexCount += static_cast<int>(indices.size());
}

void DrawList::Submit(SDL_Renderer* renderer) const {
  if (_turned) _turned->Release();
  for (const Batch& batch : _batches) {
    SDL_RenderSetClipRect(renderer, &batch.clip);
    SDL_RenderGeometry(renderer, batch.texture, &_vertices[batch.firstVertex], batch.vertexCount,
                       &_indices[batch.firstIndex], batch.indexCount);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}
