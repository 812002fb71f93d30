/*
 * Shows the hearts collected as gold icons that grow over hollow ones, with a second pill that
 * appears for the celebration. `_currentIndex` is a count, read from the save when the node is
 * built, and UpdateUI lights the hearts below it. SetLit alone writes `_isLit` and starts the
 * animations.
 */
#include "ui/header/FeverHeartGuage.h"

#include "core/save/SaveManager.h"
#include "core/text/Localize.h"
#include "ui/canvas/HudKit.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace {

constexpr float HeartSize = 52;

}  // namespace

void FeverHeartGuage::OnCreated() {
  Widgets slots;
  for (Handle<UIImage>& heart : _hearts) {
    const Widget hollow = Icon("icon/heart_gold", HeartSize).Edit<UIImage>([](UIImage& image) {
      image.silhouette = Lerp(Theme::DeepSun, Theme::Paper, 0.62f);
    });
    slots.push_back(Box({hollow, Icon("icon/heart_gold", HeartSize + 4).Bind(heart).Scaled(0)})
                        .Size(HeartSize, HeartSize));
  }
  const Widget cheer = hud::Pill({Label(Localize("header_fever"), 38).Heavy().OneLine()}, Theme::Sun).Fill();
  hud::Pill(slots)
      .Spacing(4)
      .Padding({22, 0, 22, 4})
      .Height(78)
      .Holding({Decorations::Breathing(cheer, 0.05f, 0.5f).Bind(_celebration).Hidden()})
      .Become(node());
  _currentIndex = SaveManager::Instance().inplay().feverHeart;
  UpdateUI();
}

void FeverHeartGuage::SetLit(int index, bool isLit) {
  // A heart already in the asked state is left alone, so repeated calls don't restart its
  // animation.
  if (std::exchange(_isLit[index], isLit) == isLit) return;
  Node& heart = _hearts[index]->node();
  Tweens::Kill(heart);
  tween().Scale(heart, isLit ? 1 : 0, 0.35f).SetEase(isLit ? Ease::OutBack : Ease::InQuad);
}

void FeverHeartGuage::UpdateUI() {
  for (int i = 0; i < HeartCount; ++i) SetLit(i, i < _currentIndex);
}

void FeverHeartGuage::Fill(int index) {
  // Fill(2) makes the count 3, which lights hearts 0, 1 and 2.
  _currentIndex = index + 1;
  UpdateUI();
}

void FeverHeartGuage::Use(int startIndex) {
  for (int i = std::max(startIndex, 0); i < HeartCount; ++i) SetLit(i, false);
}

void FeverHeartGuage::PlayFillAll() {
  _celebration->SetActive(true);
}

void FeverHeartGuage::PlayFillAllOff() {
  _celebration->SetActive(false);
}

void FeverHeartGuage::ResetUI() {
  // Also when a heart of the next round has landed since, or the celebration would never end.
  PlayFillAllOff();
  // Use leaves the count as it was, so at a full count UpdateUI would light again the hearts that
  // Use has put out.
  if (_currentIndex != HeartCount) UpdateUI();
}
