/*
 * Adds up a drag in page widths, keeps a smoothed speed beside it, and turns both into one step on
 * release.
 */
#include "ui/widget/SwipePager.h"

#include <cmath>

#include "engine/draw/View.h"
#include "engine/scene/Time.h"

int SwipePager::TurnFor(float pages, float pagesPerSecond) {
  constexpr float Far = 1.f / 3, Flick = 1;
  if (pages >= Far || (pagesPerSecond >= Flick && pages > 0)) return 1;
  // A flick counts only if it agrees with the distance: 0.1 pages forward at a speed of -2 gives
  // 0.
  if (pages <= -Far || (pagesPerSecond <= -Flick && pages < 0)) return -1;
  return 0;
}

bool SwipePager::OnBeginDrag(Vec2 direction) {
  _isDragging = std::abs(direction.x) > std::abs(direction.y);
  _pages = _speed = 0;
  if (_isDragging && onBegin) onBegin();
  return _isDragging;
}

void SwipePager::OnDrag(const Touch& touch) {
  const float width = node().size().x;
  if (!_isDragging || width <= 0) return;
  // Both points are converted, so the movement is in the same units as the width.
  const float moved =
      ScreenToLocal(node(), touch.position).x - ScreenToLocal(node(), touch.position - touch.deltaPosition).x;
  const float pages = -moved / width;
  _pages += pages;
  _speed = std::lerp(_speed, pages / Time::Step, 0.4f);
  if (onDrag) onDrag(_pages);
}

void SwipePager::OnEndDrag() {
  if (!_isDragging) return;
  _isDragging = false;
  if (onRelease) onRelease(TurnFor(_pages, _speed));
}
