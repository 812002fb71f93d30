#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/draw/Atlas.h"

namespace {

/// Beyond this many separate areas, or this share of the window, one whole frame costs less.
constexpr std::size_t MostAreas = 8;
constexpr float LargestShare = 0.5f;
/// Smooth filtering and outlines reach a little past a shape's corners.
constexpr int Margin = 2;
constexpr float Changed = std::numeric_limits<float>::infinity();

bool IsSameKind(const DrawList::Shape& shown, const DrawList::Shape& next) {
  return shown.texture == next.texture && shown.isTriangle == next.isTriangle &&
         SDL_RectEquals(&shown.clip, &next.clip);
}

bool IsSameColor(SDL_Color a, SDL_Color b) {
  return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 &&
         std::abs(a.a - b.a) <= 1;
}

/// How far a shape's corners went at most, in window pixels; `Changed` when it changed otherwise or far.
float Move(const DrawList::Shape& shown, const DrawList::Shape& next) {
  float most = 0;
  for (std::size_t i = 0; i < shown.corners.size(); ++i) {
    const SDL_Vertex &a = shown.corners[i], &b = next.corners[i];
    const float move = std::max(std::abs(a.position.x - b.position.x), std::abs(a.position.y - b.position.y));
    // A position that is not a number counts as changed.
    if (!(move <= DamageTracker::SlowMove)) return Changed;
    if (a.tex_coord.x != b.tex_coord.x || a.tex_coord.y != b.tex_coord.y) return Changed;
    if (!IsSameColor(a.color, b.color)) return Changed;
    most = std::max(most, move);
  }
  return most;
}

SDL_Rect Bounds(const DrawList::Shape& shape) {
  float left = shape.corners[0].position.x, right = left;
  float top = shape.corners[0].position.y, bottom = top;
  for (const SDL_Vertex& corner : shape.corners) {
    left = std::min(left, corner.position.x);
    right = std::max(right, corner.position.x);
    top = std::min(top, corner.position.y);
    bottom = std::max(bottom, corner.position.y);
  }
  // Far off the window, a corner is clamped before it can overflow.
  const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -1e6f, 1e6f)); };
  const int x = whole(std::floor(left)) - Margin, y = whole(std::floor(top)) - Margin;
  return {x, y, whole(std::ceil(right)) + Margin - x, whole(std::ceil(bottom)) + Margin - y};
}

SDL_Rect Union(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect both;
  SDL_UnionRect(&one, &other, &both);
  return both;
}

long long AreaOf(const SDL_Rect& rect) {
  return static_cast<long long>(rect.w) * rect.h;
}

/// Only a shape that a veil painted counts, and only while it covers the window evenly and translucently.
bool IsVeil(const DrawList::Shape& shape, SDL_Rect window) {
  if (!shape.isVeil || shape.isTriangle) return false;
  const Uint8 alpha = shape.corners[0].color.a;
  for (const SDL_Vertex& corner : shape.corners) {
    if (corner.tex_coord.x != Atlas::WhiteUv.x || corner.tex_coord.y != Atlas::WhiteUv.y ||
        corner.color.a != alpha) {
      return false;
    }
  }
  SDL_Rect covered;
  const SDL_Rect bounds = Bounds(shape);
  SDL_IntersectRect(&bounds, &window, &covered);
  return alpha > 0 && alpha < 255 && SDL_RectEquals(&covered, &window);
}

bool HasVeil(std::span<const DrawList::Shape> frame, SDL_Rect window) {
  return std::ranges::any_of(frame, [&](const DrawList::Shape& shape) { return IsVeil(shape, window); });
}

/// The index of the last veil, or 0: what lies below it holds still.
std::size_t LastVeil(std::span<const DrawList::Shape> frame, SDL_Rect window) {
  for (std::size_t i = frame.size(); i > 0; --i) {
    if (IsVeil(frame[i - 1], window)) return i - 1;
  }
  return 0;
}

}  // namespace

const DamageTracker::Damage& DamageTracker::Track(std::span<const DrawList::Shape> frame, SDL_Rect window,
                                                  bool canDrawAreas) {
  _damage.isWhole = false;
  _damage.areas.clear();
  const bool isComparable = _isValid && frame.size() == _shown.size();
  ++_framesSinceDrawn;
  // A veil that comes or goes changes the count, and one that fades changes itself: both draw everything.
  const std::size_t firstLive = isComparable ? LastVeil(frame, window) : 0;
  if (isComparable && _framesSinceDrawn < SlowFrames && IsOnlySlow(frame, firstLive)) return _damage;
  const bool hasAreas = isComparable ? TrackAreas(frame, firstLive, window)
                                     : _isValid && canDrawAreas && TrackCountChange(frame, window);
  _damage.isWhole = !hasAreas || (!canDrawAreas && !_damage.areas.empty());
  if (_damage.isWhole) {
    _damage.areas.clear();
    _shown.assign(frame.begin(), frame.end());
    _isValid = true;
  }
  if (!_damage.isNone()) _framesSinceDrawn = 0;
  return _damage;
}

/// Whether every shape is where it was, or has only crept a little since it was drawn.
bool DamageTracker::IsOnlySlow(std::span<const DrawList::Shape> frame, std::size_t firstLive) const {
  for (std::size_t i = firstLive; i < frame.size(); ++i) {
    if (!IsSameKind(_shown[i], frame[i]) || Move(_shown[i], frame[i]) == Changed) return false;
  }
  return true;
}

/// False when the frame is better drawn whole. Shapes that changed are taken as shown as they go, the pieces
/// of a picture all together; those before `firstLive` stay as they are shown.
bool DamageTracker::TrackAreas(std::span<const DrawList::Shape> frame, std::size_t firstLive,
                               SDL_Rect window) {
  for (std::size_t first = firstLive, end = first; first < frame.size(); first = end) {
    bool hasMoved = false;
    for (end = first; end < frame.size() && (end == first || frame[end].joinsPrevious); ++end) {
      if (!IsSameKind(_shown[end], frame[end])) return false;
      hasMoved = hasMoved || Move(_shown[end], frame[end]) > Tolerance;
    }
    if (!hasMoved) continue;
    // Where it was and where it is, which become one area when they meet: a shape that leapt, or a heart
    // that took the place of another in the drawing order, leaves the window between them as shown.
    for (std::size_t i = first; i < end; ++i) {
      AddShapeArea(_shown[i], window);
      AddShapeArea(frame[i], window);
      _shown[i] = frame[i];
    }
  }
  long long total = 0;
  for (const SDL_Rect& area : _damage.areas) total += AreaOf(area);
  return total <= static_cast<long long>(LargestShare * static_cast<float>(AreaOf(window)));
}

/// Shapes came or went, such as a heart, a letter of a tip or a bubble: the shapes before and after them
/// are compared as usual, and those that came or went are drawn where they are or were. A veil among them
/// draws everything.
bool DamageTracker::TrackCountChange(std::span<const DrawList::Shape> frame, SDL_Rect window) {
  if (HasVeil(frame, window) || HasVeil(_shown, window)) return false;
  const std::size_t most = std::min(frame.size(), _shown.size());
  std::size_t head = 0, tail = 0;
  // Shapes of one picture, such as the hearts, are told apart by where they are.
  const auto isSame = [](const DrawList::Shape& one, const DrawList::Shape& other) {
    return IsSameKind(one, other) && Move(one, other) != Changed;
  };
  while (head < most && isSame(_shown[head], frame[head])) ++head;
  while (tail < most - head && isSame(_shown[_shown.size() - 1 - tail], frame[frame.size() - 1 - tail]))
    ++tail;
  // A picture whose pieces came or went comes or goes whole.
  const auto joins = [](std::span<const DrawList::Shape> shapes, std::size_t at) {
    return at < shapes.size() && shapes[at].joinsPrevious;
  };
  while (head > 0 && (joins(frame, head) || joins(_shown, head))) --head;
  while (tail > 0 && (joins(frame, frame.size() - tail) || joins(_shown, _shown.size() - tail))) --tail;
  const auto gone = std::span(_shown).subspan(head, _shown.size() - head - tail);
  const auto come = frame.subspan(head, frame.size() - head - tail);
  for (const DrawList::Shape& shape : gone) AddShapeArea(shape, window);
  for (const DrawList::Shape& shape : come) AddShapeArea(shape, window);
  const auto at = _shown.erase(_shown.begin() + std::ptrdiff_t(head), _shown.end() - std::ptrdiff_t(tail));
  _shown.insert(at, come.begin(), come.end());
  return TrackAreas(frame, 0, window);
}

void DamageTracker::AddShapeArea(const DrawList::Shape& shape, SDL_Rect window) {
  SDL_Rect area = Bounds(shape);
  if (SDL_IntersectRect(&area, &shape.clip, &area) && SDL_IntersectRect(&area, &window, &area)) AddArea(area);
}

/// Keeps the areas apart, merging an area with each that it meets, and keeps them few, merging the two whose
/// union adds the least.
void DamageTracker::AddArea(SDL_Rect area) {
  std::vector<SDL_Rect>& areas = _damage.areas;
  for (auto it = areas.begin(); it != areas.end();) {
    if (SDL_HasIntersection(&*it, &area)) {
      area = Union(area, *it);
      areas.erase(it);
      it = areas.begin();
    } else {
      ++it;
    }
  }
  areas.push_back(area);
  if (areas.size() <= MostAreas) return;
  std::size_t bestOne = 0, bestOther = 1;
  long long leastGrowth = std::numeric_limits<long long>::max();
  for (std::size_t one = 0; one < areas.size(); ++one) {
    for (std::size_t other = one + 1; other < areas.size(); ++other) {
      const long long growth =
          AreaOf(Union(areas[one], areas[other])) - AreaOf(areas[one]) - AreaOf(areas[other]);
      if (growth < leastGrowth) std::tie(leastGrowth, bestOne, bestOther) = std::tuple(growth, one, other);
    }
  }
  const SDL_Rect merged = Union(areas[bestOne], areas[bestOther]);
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestOther));
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestOne));
  AddArea(merged);
}
