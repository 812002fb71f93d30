/*
 * Shows the errand button and its states. UpdateUI derives the whole look from the save data and
 * the server clock each time it is called, so the owner must call it again for the countdown to
 * move. A press is handed to the action given through SetOnClick.
 */
#include "activities/errand/ShoppingButton.h"

#include "activities/errand/ShoppingRules.h"
#include "core/save/data/FlagData.h"
#include "core/save/data/PlayData.h"
#include "core/types/ServerClock.h"
#include "ui/canvas/HudKit.h"

using namespace kit;

namespace {

const Sprite NormalBtnImage = "icon/errand";
const Sprite CompletedBtnImage = "icon/home";
constexpr float TextWidth = 132, CountdownFont = 28, LabelSmallest = 20;

}  // namespace

void ShoppingButton::OnCreated() {
  IconButton("errand", NormalBtnImage, Theme::Peach, 108)
      .Holding({hud::LockMark().Bind(_lockButton), Badge().Bind(_badge).Hidden(),
                Icon("icon/ad", 52).At(Anchor::TopRight, 10, 8).Bind(_adsBadge).Hidden(),
                // Hardly wider than the button, which stands by the screen's edge: a countdown or a word of
                // welcome shrinks to fit, a little further than most labels.
                Label("", CountdownFont)
                    .Outlined()
                    .OneLine()
                    .Edit<UIText>([](UIText& text) { text.minFontSize = LabelSmallest; })
                    .Size(TextWidth, 48)
                    .At(Anchor::Bottom, 0, -22)
                    .Bind(_bottomText)})
      .Bind(_button)
      .OnClick([this] { OnPressed(); })
      .Become(node());
  if (const auto icon = node().Find("icon")) _iconImage = icon->Get<UIImage>();
}

void ShoppingButton::OnPressed() {
  // Runs a copy, so the action may replace the stored one while it is running; an unset action is
  // skipped.
  if (const Action action = _onPressed) action();
}

void ShoppingButton::SetUnlock(bool isUnlocked) {
  _lockButton->SetActive(!isUnlocked);
  _button->color = hud::FaceColor(Theme::Peach, isUnlocked);
}

void ShoppingButton::UpdateUI(const PlayData& play, const FlagData& flag) {
  // Back to the plain look first, so each branch below switches on only what it needs.
  _badge->SetActive(false);
  _adsBadge->SetActive(false);
  if (_iconImage) _iconImage->sprite = NormalBtnImage;
  // Until the server time has been fetched the button looks locked even if the feature is
  // unlocked, as no countdown could be worked out.
  if (flag.IsFlagOn(FlagType::UnlockedShopping) && ServerClock::hasFetched()) {
    SetUnlock(true);
    if (!play.shopping.isShopping()) return _bottomText->SetText(Localize("top_shopping"));
    // No value means that no time is left, and the code falls through to the finished look.
    if (const auto left = ShoppingRules::CountdownLeft(play.shopping.finishDate, ServerClock::Now())) {
      _adsBadge->SetActive(true);
      return _bottomText->SetText(ShoppingRules::CountdownText(*left));
    }
    _badge->SetActive(true);
    if (_iconImage) _iconImage->sprite = CompletedBtnImage;
    return _bottomText->SetText(Localize("shopping_btn_complete"));
  }
  SetUnlock(false);
  _bottomText->SetText(Localize("top_shopping"));
}
