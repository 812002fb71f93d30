#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"

/// How well a line may end just before a character, from worst to best.
enum class BreakQuality : std::uint8_t {
  /// Only when nothing else fits.
  Forced,
  /// Allowed, though inside a Korean word or a Japanese phrase.
  Tolerable,
  Good
};

/// One quality for each character of the text.
std::vector<BreakQuality> FindLineBreaks(std::u32string_view text, TextLanguage language);
