#pragma once

#include "engine/draw/Drawable.h"

/// Draws everything below it as one piece, at this node's depth; inside, the parts sort among themselves.
class SortingGroup : public DrawPart, public Sorted {
public:
  explicit SortingGroup(SortingLayer layer = SortingLayer::Default, int order = 0)
      : DrawPart(Role::SortingGroup), Sorted{layer, order} {}
};
