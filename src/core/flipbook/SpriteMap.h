#pragma once

#include "engine/draw/SpriteRenderer.h"

/// Replacements for sprites. Of two entries for one sprite the first holds.
struct SpriteMap {
  struct Entry {
    Sprite pre, post;
  };

  std::vector<Entry> elements;

  /// A sprite without an entry stands for itself.
  Sprite GetSprite(const Sprite& pre) const {
    const auto found = std::ranges::find(elements, pre, &Entry::pre);
    return found == elements.end() ? pre : found->post;
  }
};

/// Swaps whatever an animation put on the renderer for its replacement, just before drawing.
class SpriteMapper : public Component {
public:
  Handle<SpriteRenderer> sr;
  SpriteMap map;

  SpriteMapper(Handle<SpriteRenderer> renderer, SpriteMap map)
      : sr(std::move(renderer)), map(std::move(map)) {}

  void OnLateFrame() override { sr->sprite = map.GetSprite(sr->sprite); }
};

namespace TobrenUtils {
using ::SpriteMap;
using ::SpriteMapper;
}  // namespace TobrenUtils
