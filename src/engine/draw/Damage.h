#pragma once

#include <span>
#include <vector>

#include "engine/draw/DrawList.h"

/// What part of the window a new frame changes, judged against the frame that the window shows. A shape that
/// moved less than a tolerance counts as unchanged until its moves add up, so slow motion, such as a breath,
/// is drawn at the rate it needs and a still picture not at all. Behind a veil, the translucent sheet that a
/// dialog lays over the whole window (`Drawable::isVeil`), the picture holds still until the veil goes; any
/// other sheet over the window, such as a fever's night, is a shape like the rest.
class DamageTracker {
public:
  struct Damage {
    bool isWhole = false;
    /// Without `isWhole`, the areas to draw again, apart from each other; none when nothing changed.
    std::vector<SDL_Rect> areas;

    bool isNone() const { return !isWhole && areas.empty(); }
  };

  /// In window pixels: a smaller move of a corner is not yet drawn.
  static constexpr float Tolerance = 0.5f;
  /// A move no larger than this, also in window pixels, is slow motion, which waits for `SlowFrames` frames
  /// after the last drawing: a sway looks no smoother at 60 pictures a second than at 20.
  static constexpr float SlowMove = 2.5f;
  static constexpr int SlowFrames = 3;

  /// Takes `frame` as about to be drawn, as the result says: whole, or in areas if `canDrawAreas`. Everything
  /// inside those areas counts as shown afterwards.
  const Damage& Track(std::span<const DrawList::Shape> frame, SDL_Rect window, bool canDrawAreas);
  /// What the last `Track` said.
  const Damage& damage() const { return _damage; }
  /// The next frame is drawn whole, as when the window has lost its picture.
  void Invalidate() { _isValid = false; }
  /// The shapes as the window shows them, which is what areas are drawn from.
  std::span<const DrawList::Shape> shown() const { return _shown; }

private:
  bool IsOnlySlow(std::span<const DrawList::Shape> frame, std::size_t firstLive) const;
  bool TrackAreas(std::span<const DrawList::Shape> frame, std::size_t firstLive, SDL_Rect window);
  bool TrackCountChange(std::span<const DrawList::Shape> frame, SDL_Rect window);
  void AddShapeArea(const DrawList::Shape& shape, SDL_Rect window);
  void AddArea(SDL_Rect area);

  std::vector<DrawList::Shape> _shown;
  bool _isValid = false;
  int _framesSinceDrawn = 0;
  Damage _damage;
};
