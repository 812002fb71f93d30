/*
 * Shows rank, coins and gems in the header as counters that take a new value at once or count to
 * it with a swell and a flash of colour. _currentValue holds the number on screen, and a count
 * starts from it. UpdateUI(), Play() and PlayConsume() therefore first complete the tween still
 * running, so that the last change is settled before the next one begins. HeaderCurrencyGroup
 * builds the three counters and fills them from the save data.
 */
#include "ui/header/CurrencyUI.h"

#include "core/save/SaveManager.h"
#include "core/text/Localize.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "flow/main/Main.h"
#include "ui/canvas/HudKit.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace {

constexpr float PeakScale = 1.4f;
constexpr float FlashSeconds = 0.1f;
constexpr float PillHeight = 88;

}  // namespace

void CurrencyUI::OnCreated() {
  const float iconSize = _shape == Shape::Medal ? 148 : 64;
  const Widget icon = Icon(_sprite, iconSize).Bind(_icon);
  // A second copy of the icon, hidden until PlayConsume() lets it grow and fade away over the
  // first.
  const Widget ghost = Icon(_sprite, iconSize).Bind(_iconConsume).Hidden();
  const Widget number = Label("0", Theme::ButtonText).Heavy().OneLine().Bind(_text);
  if (_shape == Shape::Medal) {
    Box({icon.Holding({number.Size(74, 64).At(Anchor::Center, 0, -5)}), ghost})
        .Size(iconSize, iconSize)
        .Become(node());
  } else {
    hud::Pill({Box({icon, ghost}).Size(iconSize - 8, iconSize), number.Right().Width(0).Grow()})
        .Height(PillHeight)
        .Become(node());
  }
}

void CurrencyUI::UpdateUI(int newValue) {
  // Left running, the old count would write its own numbers over the new value.
  _tween.Complete();
  ShowValue(newValue);
}

void CurrencyUI::ShowValue(int value) {
  _currentValue = value;
  _text->SetText(hud::Grouped(value));
}

void CurrencyUI::StartCount(int newValue, float duration, Color flash) {
  // In double precision, since a float cannot hold every large amount.
  const auto count = [this, from = _currentValue, newValue](float t) {
    // The start is captured once, because ShowValue() overwrites _currentValue at every step.
    // Halfway from 100 to 300 this shows 200.
    ShowValue(static_cast<int>(std::lround(std::lerp<double>(from, newValue, t))));
  };
  node().SetAsLastSibling();
  Node& label = _text->node();
  // With a duration of 1, the counter swells until 0.25 and shrinks from 0.75, the text stretches
  // until 0.5 and back, and the flash takes the first 0.1 and fades from 0.9. For a short duration
  // such as 0.15 the colour returns from 0.1, not 0.05, so that the two tints do not overlap. The
  // callers insert their icon movements into the same sequence.
  _tween = tween()
               .Sequence()
               .Insert(0, tween().Value(0.0f, 1, duration, count))
               .Insert(0, tween().Scale(node(), PeakScale, duration / 4))
               .Insert(duration * 0.75f, tween().Scale(node(), 1, duration / 4))
               .Insert(0, tween().Scale(label, {1, textScale, 1}, duration / 2).SetEase(Ease::Linear))
               .Insert(duration / 2, tween().Scale(label, 1, duration / 2).SetEase(Ease::Linear))
               .Insert(0, tween().Tint(*_text, flash, FlashSeconds))
               .Insert(std::max(duration - FlashSeconds, FlashSeconds),
                       tween().Tint(*_text, originalTextColor, FlashSeconds));
}

void CurrencyUI::Play(int newValue, float duration, bool isIncrease) {
  _tween.Complete();
  StartCount(newValue, duration, isIncrease ? increaseTextColor : decreaseTextColor);
  // Four legs of a quarter each go there, back, there and back: two hops that end with the count,
  // at the height where they began.
  const Tween hop = tween().AnchorPosY(*_icon, iconAnimationHeight, duration / 4);
  _tween.Insert(0, hop.SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo));
}

void CurrencyUI::PlayConsume(int diff, float duration) {
  // The target below is a sum with _currentValue, so an unfinished count has to land first. If 100
  // is on its way to 50 and stands at 70, a diff of -20 must lead to 30, not to 50.
  _tween.Complete();
  Node& ghost = _iconConsume->node();
  // An earlier run leaves the ghost at double size and fully faded, so both are set back.
  ghost.SetLocalScale(1);
  ghost.SetActive(true);
  _iconConsume->SetAlpha(1);
  StartCount(_currentValue + diff, duration, decreaseTextColor);
  _tween.Insert(0, tween().Scale(ghost, 2, duration))
      .Insert(0, tween().Fade(*_iconConsume, 0, duration))
      .OnComplete([this] { _iconConsume->node().SetActive(false); });
}

void CurrencyUI::PlayTest() {
  Play(_currentValue + Random::Range(100, 300), 1, true);
}

void CurrencyUI::PlayTestDecrease() {
  Play(_currentValue - Random::Range(100, 300), 1, false);
}

void HeaderCurrencyGroup::OnCreated() {
  const Widget rank = ButtonOf("rankHelp", {Gap(56), Label(Localize("header_rank"), 36).Heavy().OneLine()})
                          .Tint(Theme::Paper)
                          .MinSize(0, 0)
                          .Size(260, PillHeight)
                          .OnClick([this] { OnRankHelpPressed(); });
  const Widget medal =
      Widget("rank").Add<CurrencyUI>(Sprite("hud/rank_star"), CurrencyUI::Shape::Medal).Bind(rankUI);
  const Widget coins = Widget("coins").Add<CurrencyUI>(Sprite("icon/coin")).Bind(coinUI).Width(372);
  const Widget gems = Widget("gems").Add<CurrencyUI>(Sprite("icon/gem")).Bind(gemUI).Width(302);
  // Each swells around its pivot, which keeps it on the screen.
  Box({rank.At(Anchor::Left, 50),
       Decorations::Rocking(medal.At(Anchor::Left, 62, 6).Pivot(Anchor::Center), 3, 4),
       coins.At(Anchor::Right, -512).Pivot(Anchor::Center), gems.At(Anchor::Right)})
      .Height(PillHeight)
      .Become(node());
  // Become() has bound the three handles by now. The factor stretches only the height of the
  // number.
  for (const auto& counter : {rankUI, coinUI, gemUI}) counter->textScale = 1.15f;
}

// Sets the values without counting, and ends whatever animation the counters are still playing.
void HeaderCurrencyGroup::UpdateUI(const PlayData& play, const InPlayData& inplay, const ItemData& item) {
  rankUI->UpdateUI(play.rankData.qorvRank);
  coinUI->UpdateUI(inplay.coin);
  gemUI->UpdateUI(item.gem());
}

void HeaderCurrencyGroup::OnRankHelpPressed() {
  // The popup manager belongs to the Main scene, which has to be there when the press comes.
  NotificationPopup::Enqueue(*Scenes::Find<Main>()->popupManager, "help_qorvrank_header",
                             "help_qorvrank_content", "hud/rank_star");
}
