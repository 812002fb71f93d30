/*
 * Lays out a styled text in a box: shapes its characters once in ems, breaks them into lines, and
 * turns the lines into placed glyphs. SetText must come first, since it fills the characters,
 * styles and shapes that Measure and Place read. Both of these wrap through the shared _lines, so
 * neither can count on lines left by the other. Place also settles the font size, shrinking it
 * step by step, with an ellipsis as the last resort.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace {

// In ems.
constexpr float LineHeight = 1.2f;
constexpr float LineGap = 0.14f;
constexpr float MiddleAboveBaseline = 0.37f;
constexpr float PictureHeight = 1.15f;

constexpr float ShrinkStep = 0.95f;
/// Lets a text fit a box that was sized from its own measure, despite rounding.
constexpr float Slack = 0.05f;

bool IsSpace(char32_t character) {
  return character <= U' ' || character == U'\u3000';
}

// Centred on the line's middle: a square picture is 1.15 ems wide and reaches from 0.205 below the
// baseline to 0.945 above it. The face stays null, which is why PlaceLine also checks the sprite
// for visibility.
GlyphShape PictureShape(const Sprite& sprite) {
  const float width = PictureHeight * sprite.size().x / sprite.size().y;
  const Vec2 corner(0, MiddleAboveBaseline - PictureHeight / 2);
  return {.advance = width, .inkMin = corner, .inkMax = corner + Vec2(width, PictureHeight)};
}

}  // namespace

void TextLayout::SetText(std::string_view text, const TextStyle& style) {
  _style = style;
  if (style.richText) {
    _text.Parse(text, style.fontSize);
  } else {
    _text.SetLiteral(text);
  }
  _breaks.clear();
  _ellipsisAt.reset();
  Shape();
}

void TextLayout::Shape() {
  const std::u32string_view characters = _text.characters;
  _shapes.assign(characters.size(), {});
  // Neighbours with the same face are shaped in one call, because kerning works only between
  // characters shaped together. A picture or control character has no face and makes a run of one;
  // a control character keeps its empty shape.
  for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
    FontFace* face = FaceAt(begin);
    for (end = begin + 1; face && end < characters.size() && FaceAt(end) == face;) ++end;
    if (face) face->Shape(characters.substr(begin, end - begin), std::span(_shapes).subspan(begin));
    if (const Sprite& sprite = style(begin).sprite) _shapes[begin] = PictureShape(sprite);
  }
}

FontFace* TextLayout::FaceAt(std::size_t index) const {
  const char32_t character = _text.characters[index];
  return character < U' ' || style(index).sprite ? nullptr : &Fonts::FaceFor(character, _style.weight);
}

float TextLayout::Advance(std::size_t index, float fontSize) const {
  const float ems = _shapes[index].advance * style(index).scale;
  // Spacing is given at the style's size and shrinks with the text: 2 at size 40 becomes 1 at size
  // 20. A character with no advance, such as a newline, gets none and takes no room.
  return ems > 0 ? (ems + _style.characterSpacing / _style.fontSize) * fontSize : 0;
}

/// Most texts fit their line, so the rules are only consulted once one does not.
BreakQuality TextLayout::BreakBefore(std::size_t index) {
  if (_breaks.empty()) _breaks = FindLineBreaks(_text.characters, Fonts::language());
  return style(index).isGlued ? BreakQuality::Forced : _breaks[index];
}

std::size_t TextLayout::BestBreak(std::size_t begin, std::size_t last) {
  std::size_t best = last;
  // Going backwards with a strict comparison picks the latest of equally good breaks. The index
  // begin is left out, so the line keeps at least one character; if everything is Forced, the cut
  // falls right before last.
  for (std::size_t i = last; i > begin; --i) {
    if (BreakBefore(i) > BreakBefore(best)) best = i;
  }
  return best;
}

TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end, float fontSize) const {
  Line line{.begin = begin, .end = end, .fontSize = begin == end ? fontSize : 0};
  const float lastSpacing = _style.characterSpacing * fontSize / _style.fontSize;
  float pen = 0;
  for (std::size_t i = begin; i < end; ++i) {
    pen += Advance(i, fontSize);
    if (!IsSpace(_text.characters[i])) line.width = pen - lastSpacing;
    line.fontSize = std::max(line.fontSize, fontSize * style(i).scale);
  }
  return line;
}

TextLayout::Line TextLayout::NextLine(std::size_t begin, float fontSize, float maxWidth) {
  const std::u32string& characters = _text.characters;
  float width = -_style.characterSpacing * fontSize / _style.fontSize;
  for (std::size_t i = begin; i < characters.size(); ++i) {
    if (characters[i] == U'\n') return MakeLine(begin, i + 1, fontSize);
    width += Advance(i, fontSize);
    // Spaces may hang over the edge, and the first character is taken even when too wide, so that
    // each line moves forward and Wrap comes to an end.
    if (maxWidth <= 0 || width <= maxWidth + Slack || i == begin || IsSpace(characters[i])) continue;
    Line line = MakeLine(begin, BestBreak(begin, i), fontSize);
    line.splitsWord = BreakBefore(line.end) != BreakQuality::Good;
    return line;
  }
  return MakeLine(begin, characters.size(), fontSize);
}

Vec2 TextLayout::Wrap(float fontSize, float maxWidth) {
  const std::size_t count = _text.characters.size();
  _lines.clear();
  do {
    _lines.push_back(NextLine(_lines.empty() ? 0 : _lines.back().end, fontSize, _style.wrap ? maxWidth : 0));
  } while (_lines.back().end < count);
  if (_text.characters.ends_with(U'\n')) _lines.push_back(MakeLine(count, count, fontSize));

  Vec2 size(0, _lines.back().fontSize * LineHeight);
  for (const Line& line : _lines) {
    size.x = std::max(size.x, line.width);
    // The last line has no gap under it: two lines of size 40 with a lineSpacing of 1 are 53.6 +
    // 48 = 101.6 high.
    if (&line != &_lines.back()) size.y += line.fontSize * (LineHeight + LineGap) * _style.lineSpacing;
  }
  return size;
}

/// A centred text of several lines is made as narrow as it can be on as many lines, so that its lines come
/// out about even and no word is left alone at the end.
Vec2 TextLayout::WrapEvenly(float fontSize, float maxWidth) {
  Vec2 size = Wrap(fontSize, maxWidth);
  const std::size_t count = _lines.size();
  const auto keepsLines = [&] {
    return _lines.size() == count && std::ranges::none_of(_lines, &Line::splitsWord);
  };
  if (_style.align != TextAlign::Center || !_style.wrap || count < 2 || !keepsLines()) return size;
  // Halves the range between a width that keeps the lines and one taken as too narrow, until they
  // are within 1. The last try may have failed and left its lines behind, hence the final Wrap.
  float fits = size.x, fails = 0;
  while (fits - fails > 1) {
    const float middle = (fits + fails) / 2;
    Wrap(fontSize, middle);
    (keepsLines() ? fits : fails) = middle;
  }
  return Wrap(fontSize, fits);
}

Vec2 TextLayout::Measure(float maxWidth) {
  return _text.characters.empty() ? Vec2(0) : WrapEvenly(_style.fontSize, maxWidth);
}

/// The blank above and below the letters may stick out of the box.
bool TextLayout::Fits(Vec2 size, Vec2 room) const {
  // At size 40 a single line is 48 high but counts as 40. This reads _fontSize, so Place sets it
  // before asking.
  const float inkHeight = size.y - (LineHeight - 1) * _fontSize;
  return (room.x <= 0 || size.x <= room.x + Slack) && (room.y <= 0 || inkHeight <= room.y + Slack);
}

void TextLayout::Place(Rect box) {
  const Vec2 room = box.size();
  const float smallest = _style.shrinkToFit ? _style.minFontSize : _style.fontSize;
  _fontSize = _style.fontSize;
  _ellipsisAt.reset();
  Vec2 size = Wrap(_fontSize, room.x);
  while (_fontSize > smallest && (!Fits(size, room) || std::ranges::any_of(_lines, &Line::splitsWord))) {
    // Rounding down keeps the sizes whole on the way to smallest: from 38 the next is 36.1, taken
    // as 36.
    _fontSize = std::max(smallest, std::floor(_fontSize * ShrinkStep));
    size = Wrap(_fontSize, room.x);
  }
  if (Fits(size, room)) {
    size = WrapEvenly(_fontSize, room.x);
  } else if (_style.ellipsis && !_text.characters.empty()) {
    size = CutWithEllipsis(room);
  }
  _overflows = !Fits(size, room);
  _lineCount = _text.characters.empty() ? 0 : int(_lines.size());

  const Vec2 alignment(float(_style.align) / 2, 1 - float(_style.verticalAlign) / 2);
  const Vec2 corner = box.min + (room - size) * alignment;
  _bounds = {corner, corner + size};
  _glyphs.assign(_text.characters.size(), {});
  float top = _bounds.max.y;
  for (const Line& line : _lines) {
    PlaceLine(line, {corner.x + (size.x - line.width) * alignment.x, top - line.fontSize * LineHeight / 2});
    top -= line.fontSize * (LineHeight + LineGap) * _style.lineSpacing;
  }
}

/// Keeps the lines that fit the box's height, at least one, and ends the last with an ellipsis, in place of
/// the first character left out, where it fits the width. The characters after it are not placed.
Vec2 TextLayout::CutWithEllipsis(Vec2 room) {
  const auto heightOf = [&](std::size_t lines) {
    float height = _lines[lines - 1].fontSize * LineHeight;
    for (std::size_t i = 0; i + 1 < lines; ++i)
      height += _lines[i].fontSize * (LineHeight + LineGap) * _style.lineSpacing;
    return height;
  };
  std::size_t kept = 1;
  while (kept < _lines.size() && Fits({0, heightOf(kept + 1)}, {0, room.y})) ++kept;
  const std::size_t begin = _lines[kept - 1].begin;
  // The ellipsis takes over the slot of an existing character, so cut stops at the last index even
  // when every line was kept.
  std::size_t cut = std::min(_lines[kept - 1].end, _text.characters.size() - 1);
  Fonts::FaceFor(U'…', _style.weight).Shape(U"…", std::span(&_ellipsis, 1));
  // The pen where the ellipsis would end, after the characters from the line's start to `end`.
  const auto reach = [&](std::size_t end) {
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) pen += Advance(i, _fontSize);
    return pen + _ellipsis.advance * _fontSize * style(end).scale;
  };
  // Steps back over spaces and over letters until the ellipsis fits. It stops at begin, where the
  // ellipsis is shown even if too wide.
  while (cut > begin && (IsSpace(_text.characters[cut - 1]) || (room.x > 0 && reach(cut) > room.x + Slack)))
    --cut;
  _ellipsisAt = cut;
  _lines.resize(kept);
  _lines.back() = MakeLine(begin, cut, _fontSize);
  // MakeLine measured only the characters before the ellipsis; its slot, width and size are added
  // here so that PlaceLine reaches it.
  _lines.back().end = cut + 1;
  _lines.back().width = reach(cut);
  _lines.back().fontSize = std::max(_lines.back().fontSize, _fontSize * style(cut).scale);
  float width = 0;
  for (const Line& line : _lines) width = std::max(width, line.width);
  return {width, heightOf(kept)};
}

/// The pen runs along the middle of the line.
void TextLayout::PlaceLine(const Line& line, Vec2 pen) {
  for (std::size_t i = line.begin; i < line.end; ++i) {
    const GlyphShape& shape = this->shape(i);
    const float em = _fontSize * style(i).scale;
    // The baseline follows the line's size rather than the character's, so small and large letters
    // share it: 14.8 under the middle in a line of size 40.
    const Vec2 origin = pen - Vec2(0, line.fontSize * MiddleAboveBaseline) + shape.offset * em;
    const Vec2 low = origin + shape.inkMin * em, high = origin + shape.inkMax * em;
    _glyphs[i] = {.character = i == _ellipsisAt ? U'…' : _text.characters[i],
                  .isVisible = shape.face || style(i).sprite,
                  .corners = {low, {low.x, high.y}, high, {high.x, low.y}},
                  .color = style(i).color,
                  .caret = pen};
    pen.x += Advance(i, _fontSize);
  }
  _endCaret = pen;
}
