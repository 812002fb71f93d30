/*
 * Lays a text out on demand in two cached steps and turns its glyphs into quads. shaped() works
 * again when the words, the style or the language differ, and placed() when the node's rectangle
 * differs or the text was shaped anew. Measuring needs only the first step, while drawing and the
 * other layout queries need both. A new placement marks the mesh dirty, and so does a changed
 * look.
 */
#include "engine/text/UIText.h"

#include "engine/text/TextMaterial.h"

namespace {

Quad GlyphQuad(const Glyph& glyph, Color top, Color bottom) {
  const auto& at = glyph.corners;
  return {{{at[0], bottom, {0, 0}}, {at[1], top, {0, 1}}, {at[2], top, {1, 1}}, {at[3], bottom, {1, 0}}}};
}

}  // namespace

UIText::UIText(std::string_view text, float size, Color ink) : _text(text) {
  fontSize = size;
  SetColor(ink);
  raycastTarget = false;
}

void UIText::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  // Style and language would still match after a change of words, so the cache is emptied by hand.
  _shapedStyle.reset();
  node().InvalidateLayout();
}

void UIText::OnFrame() {
  const TextStyle& style = *this;
  // The style's fields are public and can change without a call, so they are compared with the
  // copy from the last frame.
  if (std::exchange(_styleSeenByLayouts, style) != style) node().InvalidateLayout();
}

TextLayout& UIText::shaped() {
  const TextStyle& style = *this;
  if (_shapedStyle == style && _shapedLanguage == Fonts::language()) return _layout;
  _layout.SetText(_text, style);
  _shapedStyle = style;
  _shapedLanguage = Fonts::language();
  // Forces a new placement even in an unchanged rectangle, since an empty optional equals no
  // rectangle.
  _placedRect.reset();
  return _layout;
}

TextLayout& UIText::placed() {
  shaped();
  if (_placedRect == node().rect()) return _layout;
  _placedRect = node().rect();
  _layout.Place(*_placedRect);
  ++_layoutVersion;
  SetDirty();
  return _layout;
}

std::span<Glyph> UIText::EditGlyphs() {
  SetDirty();
  return placed().glyphs();
}

int UIText::layoutVersion() {
  placed();
  return _layoutVersion;
}

void UIText::NoticeChanges() {
  placed();
  const TextLook& look = *this;
  if (look == _builtLook) return;
  _builtLook = look;
  SetDirty();
}

/// All outlines come first, so that none covers the letter before it.
void UIText::BuildMesh(Mesh& mesh) {
  // Drawn apart, a letter that crept would stay where it was beside one that moved, a pixel off.
  mesh.isInPieces = true;
  const TextMaterial& ownFinish = TextMaterial::Named(material);
  // characterCount() also brings the layout up to date, which the direct reads of _layout below
  // rely on. A negative limit draws nothing.
  const std::size_t count = std::clamp(visibleCharacters, 0, characterCount());
  for (const auto add : {&UIText::AddOutline, &UIText::AddFill}) {
    for (std::size_t i = 0; i < count; ++i) {
      const TextMaterial* tagged = _layout.style(i).material;
      if (_layout.glyphs()[i].isVisible) (this->*add)(mesh, i, tagged ? *tagged : ownFinish);
    }
  }
}

void UIText::AddOutline(Mesh& mesh, std::size_t index, const TextMaterial& finish) {
  const bool isFinished = finish.outlineWidth > 0;
  const float width = isFinished ? finish.outlineWidth : outlineWidth;
  if (width <= 0 || _layout.style(index).sprite) return;
  Color ink = isFinished ? finish.outlineColor : outlineColor;
  // The outline lies under the whole letter, so it must fade sooner or it would darken a fading one.
  ink.a *= alpha() * alpha();
  mesh.AddQuad(GlyphQuad(_layout.glyphs()[index], ink, ink),
               {.glyph = &_layout.shape(index), .outline = width});
}

void UIText::AddFill(Mesh& mesh, std::size_t index, const TextMaterial& finish) {
  const Glyph& glyph = _layout.glyphs()[index];
  const Color fade = Color{}.WithAlpha(alpha());
  if (const Sprite& sprite = _layout.style(index).sprite) {
    // Measured along the letter's left edge, so it holds when an effect turns the glyph: a sprite
    // 30 high placed 60 high gives 2.
    const float zoom = glm::distance(glyph.corners[0], glyph.corners[1]) / sprite.size().y;
    return mesh.AddQuad(GlyphQuad(glyph, fade, fade), {.sprite = sprite, .zoom = zoom});
  }
  // A glyph's own colour beats the finish, which beats the text's colour. That last one is made
  // opaque because fade brings in the alpha below; otherwise it would count twice.
  const Color top = glyph.color.value_or(finish.fill.value_or(color().WithAlpha(1)));
  const Color bottom = glyph.color.value_or(finish.bottomFill.value_or(top));
  mesh.AddQuad(GlyphQuad(glyph, top * fade, bottom * fade), {.glyph = &_layout.shape(index)});
}
