#pragma once

#include <functional>

#include "engine/widgets/EventSystem.h"

/// Turns sideways drags over its node into the turns of a carousel whose pages are as wide as the node.
/// `onBegin` hears a drag start; while the finger drags, `onDrag` hears how many pages it has gone (forward
/// when it moves to the left); on release `onRelease` hears the turn to make: -1, 0 (back into place) or 1.
/// Upright drags go on to the handlers further up, so a carousel inside a scrolling page still lets it
/// scroll.
class SwipePager : public DragHandler {
public:
  std::function<void()> onBegin;
  std::function<void(float pages)> onDrag;
  std::function<void(int turn)> onRelease;

  /// A turn, from how far the finger went and how fast, in pages and pages a second: past a third of a
  /// page, or a flick of more than a page a second in that direction.
  static int TurnFor(float pages, float pagesPerSecond);

  bool isDragging() const { return _isDragging; }

  bool OnBeginDrag(Vec2 direction) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag() override;

private:
  bool _isDragging = false;
  float _pages = 0, _speed = 0;
};
