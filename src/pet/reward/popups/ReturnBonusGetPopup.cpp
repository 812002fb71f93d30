/*
 * Rains coins into a jar while it shows the bonus, and doubles the figure when the ad is watched.
 * A fixed pool of hidden coins is made once; OnFrame picks one at random, and Drop animates it and
 * hides it on landing, which frees it for another fall. Setup starts the rain and a watched ad
 * starts it over.
 */
#include "pet/reward/popups/ReturnBonusGetPopup.h"

#include "core/audio/AudioManager.h"
#include "core/text/Localize.h"
#include "engine/kit/Kit.h"
#include "flow/Mgr.h"
#include "ui/widget/PrizeStage.h"

using namespace kit;

namespace {

constexpr int CoinCount = 5;
constexpr float DropHeight = 230, FallSeconds = 0.45f;

}  // namespace

void ReturnBonusGetPopup::OnCreated() {
  Widgets jar;
  _coins.resize(CoinCount);
  for (Handle<Node>& coin : _coins) jar.push_back(Icon("icon/coin", 84).Hidden().Bind(coin));
  jar.push_back(Image("reward/coin_jar").At(Anchor::Center, 0, -40).Bind(_heap));
  const Widget doubling = WatchButton(Localize("return_bonus_double")).Tint(Theme::Sun);
  Window("returnBonus",
         {PrizeStage::Around(Box(jar), 440), Body().Bind(main_text),
          Column({doubling.Spread(), OkButton(Localize("reward_thanks")).Spread()}).Padding(60, 0)})
      .Become(node());
  SetHeader(Localize("return_bonus_header"));
}

void ReturnBonusGetPopup::Setup(int coins, int hour) {
  acquireCoin = coins;
  main_text->SetText(CreateText(coins));
  _timer.SetSecondsWithError(CoinFreqSecs, 0.1f);
  // The hours set the size of the rain, held between 1 and 10: 0 hours counts as 1, and 24 as 10.
  _fallSize = std::clamp(hour, 1, 10);
  _currentFallSize = 0;
  hideOnFails = false;
}

std::string ReturnBonusGetPopup::CreateText(int coins) {
  return Localize("return_bonus_main", coins);
}

void ReturnBonusGetPopup::OnFrame() {
  if (_currentFallSize > _fallSize || !_timer.isFired()) return;
  Node& coin = *Random::Pick(_coins);
  // A coin still in the air is not started again. This frame then drops nothing and leaves the
  // timer and the count as they are.
  if (coin.isActive()) return;
  Drop(coin);
  Mgr::Audio().PlaySound(AudioManager::coin);
  _timer.SetSecondsWithError(CoinFreqSecs, 0.1f);
  ++_currentFallSize;
}

void ReturnBonusGetPopup::Drop(Node& coin) {
  // Dividing 0.45 by a factor from 0.8 to 1.2 gives falls of about 0.56 down to 0.38 seconds, so
  // the coins do not move in step.
  const float seconds = FallSeconds / Random::Range(0.8f, 1.2f);
  coin.SetActive(true);
  coin.SetLocalScale(0);
  coin.SetAnchoredPosition({Random::Range(-110.f, 110.f), DropHeight});
  tween().Scale(coin, 1, seconds / 3);
  tween().AnchorPos(coin, {0, 20}, seconds).SetEase(Ease::InQuad).OnComplete([this, &coin] {
    coin.SetActive(false);
    // Finishes a punch that is still running before the next begins, so that quick landings do not
    // pile up on the scale of the jar.
    Tweens::Complete(*_heap);
    tween().Punch(*_heap, 0.08f, 0.3f);
  });
}

void ReturnBonusGetPopup::OnAdSuccess() {
  _currentFallSize = 0;
  acquireCoin *= 2;
  main_text->SetText(CreateText(acquireCoin));
  tween().Punch(main_text->node(), 0.15f, 0.5f);  // So that the doubling does not pass unseen.
  hasReceivedReward = true;
  // The amount may double only once, so the button goes dead before the base class handles the
  // success.
  adButton->interactable = false;
  AdPopupBase::OnAdSuccess();
}
