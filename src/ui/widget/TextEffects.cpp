/*
 * Recolours, shakes and respaces the characters of a text. The colours and the shaking edit
 * laid-out glyphs, so they depend on the layout being done and have to be applied again after a
 * new one.
 */
#include "ui/widget/TextEffects.h"

#include "engine/base/Random.h"
#include "engine/kit/Theme.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"

LocalizedColoredTextInfo LocalizedColoredTextInfo::Festive(std::string textKey) {
  const std::vector colors{Theme::Pink, Theme::Sun, Theme::Mint, Theme::Sky, Theme::Violet};
  return {std::move(textKey), colors, colors, colors, colors};
}

std::vector<Color> LocalizedColoredTextInfo::GetColors(std::string_view languageCode) const {
  if (languageCode == "ja") return jp_colors;
  if (languageCode == "en") return en_colors;
  if (languageCode == "ko") return ko_colors;
  return languageCode == "zh-cn" ? zh_cn_colors : std::vector<Color>();
}

void MyVertexColorCycler::Show(const LocalizedColoredTextInfo& info) {
  node().Get<UIText>()->SetText(Localize(info.key));
  SetColor(info.GetColors(Mgr::Local().usingLangCode()));
  // The new text has no glyphs of its own until it is laid out, so the colouring waits for the end
  // of the frame.
  StartRoutine(SetColorAfterOneFrame());
}

void MyVertexColorCycler::SetColor() {
  if (_colors.empty()) return;
  size_t index = 0;
  for (Glyph& glyph : node().Get<UIText>()->EditGlyphs()) glyph.color = _colors[index++ % _colors.size()];
}

Routine<> MyVertexColorCycler::SetColorAfterOneFrame() {
  co_await EndOfFrame();
  SetColor();
}

void MyVertexJitter::StartAnimation() {
  // Without this a second call would leave two endless tweens shaking the same text.
  _tween.Kill();
  _tween =
      tween().Sequence().AppendCallback([this] { Shake(); }).AppendInterval(0.1f).SetLoops(Tween::Forever);
}

void MyVertexJitter::Shake() {
  UIText& text = *node().Get<UIText>();
  const std::span<Glyph> glyphs = text.EditGlyphs();
  // The resting glyphs are copied when the layout version has changed, and the new version is
  // stored in the same step. Shaking from this copy, not from the glyphs as last moved, keeps the
  // characters from drifting away.
  if (std::exchange(_restVersion, text.layoutVersion()) != text.layoutVersion())
    _rest.assign(glyphs.begin(), glyphs.end());
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const auto& rest = _rest[i].corners;
    const Vec2 middle = (rest[0] + rest[2]) * 0.5f;
    const Vec2 shift = Vec2{Random::Range(-0.25f, 0.25f), Random::Range(-0.25f, 0.25f)} * CurveScale;
    const Quat turn = FromEuler({0, 0, Random::Range(-5.0f, 5.0f) * AngleMultiplier});
    std::ranges::transform(rest, glyphs[i].corners.begin(), [&](Vec2 corner) {
      // Turns the corner about the character's own middle, then shifts it.
      return Vec2(turn * Vec3(corner - middle, 0)) + middle + shift;
    });
  }
}

void FontConfigOverrideByLang::OnFirstFrame() {
  // The first entry for the language wins; without one the spacing stays as it is.
  const auto info = std::ranges::find(_infos, Mgr::Local().usingLangCode(), &Info::lang);
  if (info == _infos.end()) return;
  node().Get<UIText>()->characterSpacing = info->spacingCharacters;
  node().InvalidateLayout();
}
