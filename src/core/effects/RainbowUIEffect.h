#pragma once

#include "core/effects/DirectionalEffect.h"

/// Paints a graphic in opaque colours that run once around the colour circle.
class RainbowUIEffect : public DirectionalEffect {
public:
  /// The hue at both ends, as a fraction of the circle.
  float startHue = 0;
  /// The number of steps in hue; below 1 counts as 1.
  int dividingLength = 6;

  /// The colour at the start of each step, and at the end of the last.
  const std::vector<Color>& colors();

private:
  Color Recolor(Color own, float progress) override;
  int stepCount() const { return std::max(dividingLength, 1); }

  std::vector<Color> _colors;
  float _colorsStartHue = 0;
};

namespace TobrenUtils {
using ::RainbowUIEffect;
}
