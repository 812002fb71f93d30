#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Sprite.h"

struct TextMaterial;

/// What the tags around one character ask for.
struct CharacterStyle {
  std::optional<Color> color;
  /// Relative to the text's font size.
  float scale = 1;
  /// Materials last as long as the program. None outside a material tag.
  const TextMaterial* material = nullptr;
  /// Set when the character is an inline picture.
  Sprite sprite;
  /// The line must not break before this character.
  bool isGlued = false;
};

/// A text taken apart into characters and their styles. The tags are `<color=#rrggbb>` (or a name such as
/// red), `<size=40>` (or `+4`, `120%`), `<sprite=2>` (or `"icon/coin"`), `<nobr>` and `<material="name">`.
/// Anything else between angle brackets is shown as it stands.
struct RichText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;

  void Parse(std::string_view markup, float fontSize);
  void SetLiteral(std::string_view text);

  /// Makes a player's words safe to put inside a text with tags: they are shown exactly as typed.
  static std::string Escape(std::string_view untrusted);
  /// The text as it is read, without its tags.
  static std::string Strip(std::string_view markup);
  /// The pictures that `<sprite=n>` stands for.
  static void SetInlineSprites(std::vector<Sprite> sprites);
};
