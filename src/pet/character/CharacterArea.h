#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

/// A rectangle of floor around its node, in which characters wander.
class CharacterArea : public Component {
public:
  float width = 0, height = 0;
  /// Nobody walks further back than this.
  float backWallZ = 0;

  explicit CharacterArea(float width = 0, float height = 0) : width(width), height(height) {}

  Vec3 RandomPoint() const {
    const Vec3 center = node().position();
    const float x = center.x + Random::Range(-width / 2, width / 2);
    return {x, 0, center.z + Random::Range(-height / 2, height / 2)};
  }
};
