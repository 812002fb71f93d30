/*
 * Keeps a list of evenly spaced hues and blends the two that enclose a vertex's progress, ignoring
 * its own colour.
 */
#include "core/effects/RainbowUIEffect.h"

const std::vector<Color>& RainbowUIEffect::colors() {
  // Rebuilt only when the step count or the starting hue has changed.
  if (std::ssize(_colors) == stepCount() + 1 && _colorsStartHue == startHue) return _colors;
  _colors.clear();
  _colorsStartHue = startHue;
  for (int i = 0; i <= stepCount(); ++i) {
    _colors.push_back(Color::FromHsv(glm::fract(startHue + float(i) / float(stepCount())), 1, 1));
  }
  return _colors;
}

Color RainbowUIEffect::Recolor(Color /*own*/, float progress) {
  const float steps = progress * float(stepCount());
  // With 6 steps, progress 1 gives band 5, so `band + 1` is still the last of 7 colours; progress
  // 0 would give -1 without the `max`.
  const int band = std::max(CeilToInt(steps) - 1, 0);
  return Blend(colors()[band], colors()[band + 1], steps - float(band));
}
