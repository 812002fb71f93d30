/*
 * Measures the screen for layouts, either as it is now or as it was at launch. SetResolution must
 * run before LaunchTallScreenInset can give anything but 0.
 */
#include "flow/boot/ScreenInitializer.h"

#include <algorithm>

void ScreenInitializer::SetResolution() {
  // A ratio of 0 means nothing is recorded yet, so later calls keep the first size.
  if (originalAspectRatio != 0) return;
  originalScreenWidth = static_cast<int>(Screen::width());
  originalScreenHeight = static_cast<int>(Screen::height());
  originalAspectRatio = Screen::height() / Screen::width();
}

bool ScreenInitializer::isTablet() {
  if (!_isTablet) _isTablet = CheckTablet();
  return *_isTablet;
}

float ScreenInitializer::TallScreenInset(float canvasHeight) {
  constexpr float MaxInset = 126.72f;
  const float extraHeight = Screen::height() - Screen::width() * 1.7777778f;
  // On a 1000 by 2000 screen the extra height is about 222, so a canvas 2000 high moves down by
  // about 111. Wider screens give 0.
  return std::clamp(canvasHeight * (extraHeight * 0.5f) / Screen::height(), 0.0f, MaxInset);
}

float ScreenInitializer::LaunchTallScreenInset(float canvasHeight) {
  constexpr float MaxInset = 126.72f;
  if (originalAspectRatio <= 1.7777777f || originalScreenHeight <= 0) return 0;
  const auto width = static_cast<float>(originalScreenWidth),
             height = static_cast<float>(originalScreenHeight);
  const float extra = canvasHeight / height * (height - width * 1.7777778f) * 0.5f;
  return extra < 0 ? 0 : std::min(extra, MaxInset);
}
