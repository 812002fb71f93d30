#pragma once

#include "engine/base/Enum.h"

/// What an object is, to cameras and to casts.
VORLAPET_ENUM(Layer, Default, IgnoreRaycast, UI, Heart, Character, WorldObject)

/// The first key of the drawing order, back to front.
VORLAPET_ENUM(SortingLayer, Background, Default, Object, Effect, UI)

/// A set of layers; a single layer converts to one.
struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits(1u << ToInt(layer)) {}

  static constexpr LayerMask All() { return ~LayerMask(); }
  constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }

  constexpr LayerMask operator~() const { return FromBits(~bits); }
  constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }

private:
  static constexpr LayerMask FromBits(uint32_t bits) {
    LayerMask mask;
    mask.bits = bits;
    return mask;
  }
};
