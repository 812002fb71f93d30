#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

/// A named finish for letters, chosen by a text's `material` or by a `<material="name">` tag.
struct TextMaterial {
  /// Replaces the text's colour; with `bottomFill` it fades from the top of each letter to its bottom.
  std::optional<Color> fill = {};
  std::optional<Color> bottomFill = {};
  Color outlineColor = {};
  /// In canvas units; 0 keeps the text's own outline.
  float outlineWidth = 0;

  static void Define(std::string name, const TextMaterial& material);
  /// A name that nobody defined is logged once and changes nothing.
  static const TextMaterial& Named(std::string_view name);
};
