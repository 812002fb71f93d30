#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/FontFace.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

/// One character in its place. Spaces and line breaks have one too, which is not visible.
struct Glyph {
  char32_t character = 0;
  bool isVisible = false;
  /// Bottom left, top left, top right, bottom right. Text effects may move them.
  std::array<Vec2, 4> corners{};
  /// Replaces the text's colour. Set by a colour tag or by a text effect.
  std::optional<Color> color;
  /// Where a caret just before this character stands, at the middle of the line's height.
  Vec2 caret{0};
};

/// Turns a text into placed glyphs: shapes it once, then wraps it and shrinks it into any box.
class TextLayout {
public:
  void SetText(std::string_view text, const TextStyle& style);
  /// The size at the full font size when wrapped to the given width; 0 is no limit.
  Vec2 Measure(float maxWidth);
  /// A box without width or height sets no limit on that side.
  void Place(Rect box);

  std::span<Glyph> glyphs() { return _glyphs; }
  const GlyphShape& shape(std::size_t index) const {
    return index == _ellipsisAt ? _ellipsis : _shapes[index];
  }
  const CharacterStyle& style(std::size_t index) const { return _text.styles[index]; }
  Rect bounds() const { return _bounds; }
  int lineCount() const { return _lineCount; }
  float fontSize() const { return _fontSize; }
  /// Whether the text leaves its box even at its smallest size.
  bool overflows() const { return _overflows; }
  Vec2 CaretPosition(std::size_t index) const {
    return index < _glyphs.size() ? _glyphs[index].caret : _endCaret;
  }

private:
  struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
    /// Of its largest character.
    float fontSize = 0;
    bool splitsWord = false;
  };

  void Shape();
  FontFace* FaceAt(std::size_t index) const;
  float Advance(std::size_t index, float fontSize) const;
  BreakQuality BreakBefore(std::size_t index);
  std::size_t BestBreak(std::size_t begin, std::size_t last);
  Line MakeLine(std::size_t begin, std::size_t end, float fontSize) const;
  Line NextLine(std::size_t begin, float fontSize, float maxWidth);
  Vec2 Wrap(float fontSize, float maxWidth);
  Vec2 WrapEvenly(float fontSize, float maxWidth);
  bool Fits(Vec2 size, Vec2 room) const;
  Vec2 CutWithEllipsis(Vec2 room);
  void PlaceLine(const Line& line, Vec2 pen);

  TextStyle _style;
  RichText _text;
  std::vector<GlyphShape> _shapes;
  std::vector<BreakQuality> _breaks;
  std::vector<Line> _lines;
  std::vector<Glyph> _glyphs;
  Rect _bounds;
  Vec2 _endCaret{0};
  float _fontSize = 0;
  int _lineCount = 0;
  bool _overflows = false;
  /// The character that the ellipsis of a text cut short stands in place of, as last placed.
  std::optional<std::size_t> _ellipsisAt;
  GlyphShape _ellipsis;
};
