/*
 * Draws the feeding gauge and the plainer mission gauge. The UpdateUI calls jump to a value, and
 * the OnChange calls move to it over time. In the feeding gauge the bar and the number have
 * separate tweens, so each can be stopped without the other. `_shownValue` holds the number on
 * screen and `_currentStock` the count of marks lit.
 */
#include "ui/header/QorvGuage.h"

#include "ui/canvas/HudKit.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace {

constexpr float MarkFadeSeconds = 0.5f;

}  // namespace

void QorvGuage::OnCreated() {
  Widgets marks;
  for (Handle<UIImage>& mark : _stocks)
    marks.push_back(Decorations::Rocking(Icon("icon/vorla", 64).Bind(mark).Tint(Theme::Clear), 5, 2.4f));
  const Widget heart = Decorations::Breathing(Icon("icon/heart", 124).Bind(_indicatorImage), 0.035f, 1.6f);
  hud::Meter(Theme::Heart, 44)
      .Holding({Label("", 34).Heavy().OneLine().Right().Fill({80, 0, 34, 6}).Bind(_numbers),
                Box({heart}).Named("indicator").At(Anchor::Left).Bind(_indicator),
                Row(marks).Spacing(0).At(Anchor::BottomLeft, 290, -84)})
      .Bind(_bar)
      .Become(node());
  UpdateUI(0, 1);
}

void QorvGuage::ShowNumbers(int val, int total) {
  _shownValue = val;
  _numbers->SetText(hud::Grouped(val) + " / " + hud::Grouped(total));
}

void QorvGuage::UpdateUI(int val, int total) {
  // A count still running would write its own number over this one at its next step.
  _textTween.Kill();
  ShowNumbers(val, total);
  UpdateUI(hud::Proportion(val, total));
}

void QorvGuage::UpdateUI(int val, int total, int stock, bool isOn) {
  UpdateUI(val, total);
  _currentStock = std::clamp(stock, 0, StockMarks);
  for (int i = 0; i < StockMarks; ++i) {
    Tweens::Kill(*_stocks[i]);
    // A stock of 10 lights all 8 marks, and one below 0 lights none.
    _stocks[i]->SetAlpha(i < stock ? 1 : 0);
  }
  SetOn(isOn);
}

void QorvGuage::UpdateUI(float prop) {
  _fillTween.Kill();
  _bar->value = Clamp01(prop);
}

void QorvGuage::OnChange(int val, int total, float time) {
  OnChange(hud::Proportion(val, total), time);
  _textTween.Kill();
  // The new total shows at once, while the number counts on from the one on screen: going from 10
  // to 15, t = 0.5 gives 12.5, which lround makes 13.
  ShowNumbers(_shownValue, total);
  _textTween = tween().Value(0.0f, 1, time, [this, from = _shownValue, val, total](float t) {
    ShowNumbers(static_cast<int>(std::lround(std::lerp<double>(from, val, t))), total);
  });
}

void QorvGuage::OnChange(float prop, float time) {
  _fillTween.Kill();
  _fillTween = hud::Fill(*_bar, prop, time);
}

void QorvGuage::SetOn(bool isOn) {
  _indicatorImage->sprite = isOn ? "icon/vorla" : "icon/heart";
  _beat.Kill();
  // A beat stopped midway leaves the indicator enlarged, so its scale goes back to 1 before a new
  // one starts.
  _indicator->SetLocalScale(1);
  if (isOn)
    _beat = tween()
                .Scale(*_indicator, 1.14f, 0.35f)
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void QorvGuage::AddOne() {
  // With 3 marks lit, mark 3 fades in and the count becomes 4; ConsumeOne then fades out that same
  // mark 3.
  if (_currentStock < StockMarks) FadeMark(_currentStock++, 1);
}

void QorvGuage::ConsumeOne() {
  if (_currentStock > 0) FadeMark(--_currentStock, 0);
}

void QorvGuage::FadeMark(int index, float alpha) {
  Tweens::Kill(*_stocks[index]);
  tween().Fade(*_stocks[index], alpha, MarkFadeSeconds);
}

void MissionGuage::OnCreated() {
  Gauge(Theme::Mint)
      .Holding({Label("", Theme::SmallestText).Heavy().Fill().Bind(_numbers)})
      .Bind(_bar)
      .Become(node());
}

void MissionGuage::UpdateUI(int val, int total) {
  _numbers->SetText(fmt::format("{} / {}", val, total));
  UpdateUI(hud::Proportion(val, total));
}

void MissionGuage::OnChange(int val, int total, float time) {
  // The text changes at once; only the bar takes `time`.
  _numbers->SetText(fmt::format("{} / {}", val, total));
  _sequence.Kill();
  _sequence = hud::Fill(*_bar, hud::Proportion(val, total), time);
}
