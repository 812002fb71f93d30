/*
 * Gives a coin bubble its value, its payout and its animation, and tells the coin generator when
 * the carrier goes while the bubble still waits.
 */
#include "room/coin/CoinFukidashi.h"

#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/reward/RewardManager.h"
#include "room/coin/CoinGenerator.h"
#include "ui/canvas/UICanvas.h"
#include "ui/widget/NumberUpPool.h"

void CoinFukidashi::Setup(int value, Main& main, Character& carrier) {
  _main = main;
  _acquireCoinValue = value;
  tapSound = AudioManager::coin;
  IconFukidashi::Setup(*main.mainCam, carrier);
}

void CoinFukidashi::OnTappedInner() {
  RewardManager::AddReward(RewardType::Coin, -1, _acquireCoinValue);
  // Saved after the reward is added, so that the file can include it.
  Mgr::Save().Save(SaveFile::InPlay);
}

void CoinFukidashi::PlayAnimationInner() {
  CurrencyUI& coins = *_main->ui->upper->coinUI;
  // The counter gets the total from the save data, the number beside it just this bubble's value.
  coins.Play(Mgr::Save().inplay().coin, 1, true);
  _main->ui->header->numberUp->ShowLeftAside(coins.iconTransform().position(), _acquireCoinValue);
}

void CoinFukidashi::OnCharacterDestroy() {
  // A bubble that was tapped has been counted off already.
  if (isWaiting()) _main->coinGenerator->OnCharacterDestroy();
}
