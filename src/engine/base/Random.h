#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/base/Math.h"

/// The game's one generator: seeded from the system at launch, and the same everywhere for a given seed.
class Random {
public:
  static void Seed(uint64_t seed);

  /// In [min, max): the top is left out. An empty range gives `min`.
  static int Range(int min, int max);
  /// In [min, max]: the top is included.
  static float Range(float min, float max) { return Lerp(min, max, Value()); }
  /// In [0, 1].
  static float Value();

  /// Any one element; throws when there is none.
  static decltype(auto) Pick(auto& items) {
    if (std::empty(items)) throw std::out_of_range("nothing to pick from");
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
  }

  static void Shuffle(auto& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
      std::swap(items[i], items[Range(0, i + 1)]);
  }

  /// In [0, count), from the system's secure source, whatever the seed. For ids and keys.
  static int Secure(int count);
};
