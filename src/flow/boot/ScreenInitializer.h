#pragma once

#include <optional>

#include "engine/scene/Screen.h"

/// What the layouts want to know about the screen. The window decides the resolution, so nothing is set here.
class ScreenInitializer {
public:
  static inline int originalScreenWidth = 0, originalScreenHeight = 0;
  /// Height over width at launch.
  static inline float originalAspectRatio = 0;

  /// Records the screen that the game was launched on.
  static void SetResolution();

  /// Keeps its first answer.
  static bool isTablet();
  static bool CheckTablet() { return Screen::height() / Screen::width() < 1.7f; }

  /// How far the top of a canvas moves down on a screen taller than 16:9, at the window's present size.
  static float TallScreenInset(float canvasHeight);
  /// The same for the screen recorded at launch, which a window resized since does not change.
  static float LaunchTallScreenInset(float canvasHeight);

private:
  static inline std::optional<bool> _isTablet;
};
