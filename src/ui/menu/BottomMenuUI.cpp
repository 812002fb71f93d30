/*
 * Builds the bottom bar and its buttons. A button keeps flags for its lock and its two badges, and
 * opening a panel only swaps its caption and icon. The bar slides by changing its height between 0
 * and `Height` while its alpha follows. One tween handle covers both, so a new Show or Hide
 * replaces the one in progress. A bar that has finished hiding is inactive.
 */
#include "ui/menu/BottomMenuUI.h"

#include "core/text/Localize.h"
#include "ui/canvas/HudKit.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace {

constexpr float SlideSeconds = 0.63f;
constexpr float ShadeHeight = 18;
/// Far enough to lie behind the tallest banner.
constexpr float Skirt = 480;

// The padding belongs to the button's first child, so this step relies on a layout group being
// there.
Widget::Step SidePadding(float padding) {
  return
      [=](Node& button) { button.child(0).Get<LayoutGroup>()->padding = {padding, 0, padding, Theme::Lip}; };
}

}  // namespace

Widget BottomMenuButtonUI::Face() {
  const Widget caption = Label(_look.caption, _look.isWide ? Theme::BodyText : Theme::SmallestText)
                             .Heavy()
                             .OneLine()
                             .Bind(_textUI);
  const Widget picture =
      Box({Icon(_look.icon, 80).Bind(_iconImage), Icon("icon/down", 64).Bind(_activatedImage).Hidden()})
          .Size(80, 80);
  // Width 0 with Grow lets the row decide the width, so that it does not depend on the length of
  // the caption.
  if (_look.isWide)
    return ButtonOf(node().name, {picture, caption})
        .Tint(_look.color)
        .With(SidePadding(18))
        .Spread()
        .Height(132)
        .MinSize(0, 0)
        .Width(0)
        .Grow();
  return ButtonOf(node().name, {picture.Scaled(0.88f)})
      .Tint(_look.color)
      .MinSize(0, 0)
      .Size(108, 116)
      .With(SidePadding(0))
      .Holding({caption.Size(172, 40).At(Anchor::Bottom, 0, -38)});
}

void BottomMenuButtonUI::OnCreated() {
  Face()
      .Holding({hud::LockMark().Bind(_lockObject),
                Decorations::Breathing(Icon({}, 60).At(Anchor::TopRight, -22, -8).Pivot(Anchor::Center),
                                       0.08f, 1.2f)
                    .Bind(_badge)
                    .Hidden(),
                hud::Tag(Localize("event"), Theme::Sun).At(Anchor::Top, 0, 36).Bind(eventLabel).Hidden()})
      .Bind(button)
      .Become(node());
  // Gives the button the locked look that matches `_isUnlocked` starting as false.
  SetUnlock(false);
}

void BottomMenuButtonUI::OnActivated() {
  _textUI->SetText(Localize("close_hira"));
  _activatedImage->SetActive(true);
  _iconImage->node().SetActive(false);
}

void BottomMenuButtonUI::OnDeactivated() {
  _textUI->SetText(_look.caption);
  _activatedImage->SetActive(false);
  _iconImage->node().SetActive(true);
}

void BottomMenuButtonUI::SetExclamationBadge(bool isOn) {
  _isExclamationBadgeActive = isOn;
  RefreshBadge();
}

void BottomMenuButtonUI::SetAdBadge(bool isOn) {
  _isAdBadgeActive = isOn;
  RefreshBadge();
}

void BottomMenuButtonUI::RefreshBadge() {
  // Both flags are kept, so with both on the exclamation mark shows, and turning it off brings the
  // ad icon back.
  _badge->node().SetActive(_isExclamationBadgeActive || _isAdBadgeActive);
  _badge->sprite = _isExclamationBadgeActive ? "hud/exclamation" : "icon/ad";
}

void BottomMenuButtonUI::SetUnlock(bool isUnlocked) {
  _isUnlocked = isUnlocked;
  _lockObject->SetActive(!isUnlocked);
  button->color = hud::FaceColor(_look.color, isUnlocked);
}

void BottomMenuUI::OnCreated() {
  const Widget buttons = Row({}).Bind(buttonRow).Height(Height - 50).AlongTop(28, 52);
  const Widget cloth =
      Box().Add<UIImage>("hud/gingham").Edit<UIImage>([](UIImage& image) { image.type = ImageType::Tiled; });
  // The paper is 190 + 480 = 670 high, and what goes past the bar's own height hangs below it,
  // behind the banner.
  const Widget paper = Box({cloth.Fill({.top = Height}),
                            Box().Backed(Theme::Peach, 3).Height(6).AlongTop(Height - 3), buttons})
                           .Plated(Theme::Paper, 64)
                           .Height(Height + Skirt)
                           .AlongTop(0, -20);
  // A soft band of shade along the top edge sets the bar off from the room behind it. It belongs to the bar,
  // so that it sinks and fades with it and leaves no stripe across a meal or a full-screen page.
  const Widget band = Sheet(Theme::Ink.WithAlpha(0.12f))
                          .Named("menuShade")
                          .Bind(shade)
                          .Height(ShadeHeight)
                          .AlongTop(Theme::Lip - ShadeHeight);
  Box({band, paper}).Named("bottomMenu").Height(Height).AlongBottom().Fading().Bind(_cg).Become(node());
}

void BottomMenuUI::Show(bool isInstant) {
  // Hide leaves the node inactive when it ends, so it has to be woken before it can slide.
  node().SetActive(true);
  _cg->blocksRaycasts = true;
  SlideTo(Height, 1, isInstant);
}

void BottomMenuUI::Hide(bool isInstant) {
  // Touches are refused from the start of the slide, not from its end.
  _cg->blocksRaycasts = false;
  SlideTo(0, 0, isInstant);
}

void BottomMenuUI::SlideTo(float height, float alpha, bool isInstant) {
  // Without this, a Hide still running would later switch off a bar that has just been shown.
  _showTween.Kill();
  _showTween = tween()
                   .Sequence()
                   .Append(tween().SizeDelta(node(), {node().sizeDelta().x, height}, SlideSeconds))
                   .Join(tween().Fade(*_cg, alpha, SlideSeconds))
                   .OnComplete([this, height] { node().SetActive(height > 0); });
  // An instant change is the same tween ended at once, so both kinds finish in the same state.
  if (isInstant) _showTween.Complete();
}
