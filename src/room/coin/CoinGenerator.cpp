/*
 * Polls a timer and, while fewer than maxCoinSize bubbles are out, hangs a coin bubble over a
 * randomly picked free character. OnUpdate leads to CreateCoin, which counts the bubble up; a tap
 * counts it down again through the onTapped callback. Hiding the generator switches off its node,
 * and OnUpdate makes nothing while that is inactive.
 */
#include "room/coin/CoinGenerator.h"

#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "pet/reward/QorvLogic.h"
#include "room/Room.h"
#include "room/coin/CoinFukidashi.h"

namespace {

constexpr int BaseCoins = 50;

bool CanCarryBubble(const Handle<Character>& character) {
  using enum Character::CharaState;
  const bool isBusy = character->current == Talk || character->current == Meet || character->current == Sit;
  return !isBusy && !character->hasIcon && !character->data->isTarget() &&
         !Mgr::Save().play().shopping.IsShopping(*character->data);
}

}  // namespace

void CoinGenerator::OnUpdate(const PlayData& play) {
  if (!node().isActiveInHierarchy()) return;
  if (currentCoinSize >= maxCoinSize) return _timer.Reset();
  if (_timer.isEnabled) {
    if (!_timer.isFired()) return;
    CreateCoin(play);
  }
  // With secsPerCoin at 10 the next wait is 7 to 13 seconds. It starts over even when CreateCoin
  // found no free carrier.
  _timer.SetSeconds(GetNextGenTime());
}

Handle<Character> CoinGenerator::ChooseCharacter(Main& main) {
  std::vector<Handle<Character>> free;
  std::ranges::copy_if(main.room->chara->characters, std::back_inserter(free), CanCarryBubble);
  return free.empty() ? Handle<Character>() : Random::Pick(free);
}

void CoinGenerator::CreateCoin(const PlayData& play) {
  const Handle<Character> carrier = ChooseCharacter(*main);
  if (!carrier) return;
  const int base = QorvLogic::CalcCoinWithBuf(BaseCoins, play);
  auto& bubble = carrier->serifPosition().AddChild("coin").Add<CoinFukidashi>();
  // The integer division gives bounds of 34 and 66 for a base of 50, since 50 / 3 is 16. The max
  // keeps a tiny base from paying less than 1 coin.
  bubble.Setup(std::max(Random::Range(base - base / 3, base + base / 3), 1), *main, *carrier);
  bubble.Show();
  bubble.onTapped = [self = Handle(*this)] { self->OnTapped(); };
  ++currentCoinSize;
  carrier->SetCoinFukidashi(bubble);
}

void CoinGenerator::SetShowing(bool isShowing) {
  node().SetActive(isShowing);
  for (const Handle<Character>& character : main->room->chara->characters) {
    const Handle<IconFukidashi> bubble = character->iconFukidashi;
    // Show does nothing for a bubble that was already tapped, so one that is popping does not come
    // back.
    if (bubble) isShowing ? bubble->Show() : bubble->Hide();
  }
}
