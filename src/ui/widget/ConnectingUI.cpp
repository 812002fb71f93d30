/*
 * Builds a small plate with an animated pet and a label, then fades it in and out on unscaled
 * time, so a slowed or stopped game clock does not hold it up.
 */
#include "ui/widget/ConnectingUI.h"

#include "core/text/Localize.h"
#include "engine/draw/Canvas.h"
#include "ui/CanvasOrder.h"

void ConnectingUI::OnCreated() {
  using namespace kit;
  node().Add<Canvas>(CanvasOrder::Connecting);
  const std::vector<Sprite> chewing{"chara/01_L", "chara/01_L@eat", "chara/01_L@blink", "chara/01_L@eat"};
  const Widget pet = Icon(chewing.front(), 84).Add<FlipAnimImage>(chewing, 0.18f).Bind(_flipAnim);
  const Widget sign =
      Row({pet, Label("", Theme::SmallText).Bind(_text)}).Spacing(8).Padding({24, 10, 40, 16});
  sign.Plated(Theme::Paper, Theme::Round)
      .At(Anchor::BottomRight, -32, 270)
      .Fading(0)
      .Bind(_fade)
      .Build(node());
  _fade->blocksRaycasts = false;
}

void ConnectingUI::Show() {
  // The label is built empty and gets its words here.
  UpdateText();
  FadeTo(1);
  _flipAnim->PlayFromStart(FlipAnimation::Endless);
}

void ConnectingUI::Hide() {
  FadeTo(0).OnComplete([this] { _flipAnim->Stop(); });
}

void ConnectingUI::UpdateText() {
  _text->SetText(Localize("connecting"));
}

Tween ConnectingUI::FadeTo(float alpha) {
  // Without this, a Show during a Hide would leave two tweens pulling the alpha towards 1 and 0.
  Tweens::Kill(*_fade);
  return tween().Fade(*_fade, alpha, 0.36f).SetUnscaled();
}
