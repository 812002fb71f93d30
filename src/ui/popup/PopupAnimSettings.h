#pragma once

#include "engine/tween/Ease.h"

enum class PopupAnimType { None = -1, Scale };

/// How a popup opens and closes, and how far it dims what lies behind.
struct PopupAnimSettings {
  PopupAnimType animType = PopupAnimType::Scale;
  Ease openEaseType = Ease::OutBack;
  float startScale = 0.8f;
  float openSeconds = 0.6f;
  float blackAlpha = 0.2f;
  Ease closeEaseType = Ease::InCirc;
  float closeEndScale = 0.8f;
  float closeSeconds = 0.6f;
};

/// Input is locked while a popup moves, so ours are brisk.
inline constexpr PopupAnimSettings StandardPopupAnim{
    .openSeconds = 0.28f, .blackAlpha = 0.5f, .closeSeconds = 0.14f};
inline constexpr PopupAnimSettings NothingPopupAnim{
    .animType = PopupAnimType::None, .openSeconds = 0.28f, .blackAlpha = 0.5f};
