#pragma once

#include <cstdint>

#include "engine/text/Fonts.h"

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// Everything besides its words that decides where a text's letters go. Lengths are canvas units.
struct TextStyle {
  float fontSize = 40;
  /// A text that does not fit its box after wrapping shrinks, down to this size.
  float minFontSize = 24;
  bool shrinkToFit = true;
  /// A text that does not fit its box even at its smallest size keeps the lines that fit, and the last of
  /// them ends in an ellipsis where it leaves the box.
  bool ellipsis = false;
  bool wrap = true;
  /// Off for what a player wrote: tags are then shown as typed.
  bool richText = true;
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float characterSpacing = 0;
  /// A factor on the usual distance between lines.
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};
