#pragma once

#include <limits>

#include "engine/draw/Graphic.h"
#include "engine/text/TextLayout.h"

/// The settings of a text that change how its letters look but not where they go.
struct TextLook {
  /// In canvas units, around every letter.
  float outlineWidth = 0;
  Color outlineColor = Color::Hex(0x4A3047);
  /// The name of a `TextMaterial`.
  std::string material;
  /// Only so many characters are drawn; all keep their places.
  int visibleCharacters = std::numeric_limits<int>::max();

  bool operator==(const TextLook&) const = default;
};

/// Words in its node's rectangle, wrapped and then shrunk to fit; see `RichText` for the tags. Nothing is
/// laid out until the text is drawn or measured. It lets presses through unless told otherwise.
class UIText : public Graphic, public TextStyle, public TextLook {
public:
  explicit UIText(std::string_view text = "", float size = 40, Color ink = Color::Hex(0x4A3047));

  const std::string& text() const { return _text; }
  void SetText(std::string_view text);
  /// As it is read, without tags.
  std::string plainText() const { return richText ? RichText::Strip(_text) : _text; }

  Vec2 PreferredSize(float maxWidth = 0) override { return shaped().Measure(maxWidth); }
  /// These describe the text as laid out in its rectangle, in the node's own units.
  Rect bounds() { return placed().bounds(); }
  int lineCount() { return placed().lineCount(); }
  int characterCount() { return static_cast<int>(glyphs().size()); }
  float fittedFontSize() { return placed().fontSize(); }
  bool overflows() { return placed().overflows(); }
  /// Just before that character, or after the last, at the middle of the line's height.
  Vec2 CaretPosition(int index) { return placed().CaretPosition(index); }

  /// One for each character.
  std::span<const Glyph> glyphs() { return placed().glyphs(); }
  /// For text effects: changes to corners and colours last until the text is laid out anew.
  std::span<Glyph> EditGlyphs();
  /// Rises whenever the text is laid out anew.
  int layoutVersion();

  void OnFrame() override;

private:
  void BuildMesh(Mesh& mesh) override;
  void NoticeChanges() override;

  TextLayout& shaped();
  TextLayout& placed();
  void AddOutline(Mesh& mesh, std::size_t index, const TextMaterial& finish);
  void AddFill(Mesh& mesh, std::size_t index, const TextMaterial& finish);

  std::string _text;
  TextLayout _layout;
  /// What the layout was made for; none while it is stale.
  std::optional<TextStyle> _shapedStyle;
  TextStyle _styleSeenByLayouts;
  TextLanguage _shapedLanguage{};
  std::optional<Rect> _placedRect;
  int _layoutVersion = 0;
  TextLook _builtLook;
};
