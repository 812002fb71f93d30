/*
 * Debug menu actions that show popups on the running game: an unlock of up to three vorlas, the
 * return bonus and the privacy question. Each action closes the debug scene before its popup is
 * stacked. The unlock and the bonus change the live save data, and the bonus and the privacy
 * question run as routines because they wait for the player.
 */
#include "devtools/debug/QorvDebug.h"

#include "devtools/debug/DebugScene.h"
#include "flow/Mgr.h"
#include "flow/boot/BootPopups.h"
#include "flow/main/Main.h"
#include "pet/reward/popups/QorvUnlockPopup.h"
#include "pet/reward/popups/ReturnBonusGetPopup.h"
#include "ui/canvas/UICanvas.h"
#include "ui/header/CurrencyUI.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/ApprovalPopup.h"

namespace devtools {

namespace {

constexpr int ReturnBonusCoins = 2500;

}  // namespace

// The tests that the keyboard starts.

void QorvDebug::ShowUnlockPopupTest() {
  std::vector<const Vorla*> candidates;
  for (const Vorla* vorla : Defines().vorlaTable.validRows()) {
    if (!Mgr::Save().flag().IsVorlaUnlock(vorla->vorlaId)) candidates.push_back(vorla);
  }
  std::vector<const Vorla*> chosen;
  // A repeated draw is dropped and drawn again, so the loop ends at three different rows or once
  // every candidate is chosen: with two candidates it stops at two, with none it never starts.
  while (chosen.size() < 3 && candidates.size() > chosen.size()) {
    const Vorla* pick = Random::Pick(candidates);
    if (std::ranges::find(chosen, pick) == chosen.end()) chosen.push_back(pick);
  }
  for (const Vorla* vorla : chosen) Mgr::Save().flag().UnlockVorla(vorla->vorlaId);
  debug->Close();
  Mgr::Popup().AddStack<QorvUnlockPopup>()->Setup(chosen);
}

void QorvDebug::ShowReturnBonusTest() {
  debug->Close();
  StartRoutine(ReturnBonus());
}

Routine<> QorvDebug::ReturnBonus() {
  const auto popup = Mgr::Popup().AddStack<ReturnBonusGetPopup>().Keep();
  popup->Setup(ReturnBonusCoins, Random::Range(0, 13));
  co_await popup->Closed();
  // Read only after the popup has closed, when the player's choice is settled: 2500 coins, or 5000
  // if the reward was received.
  const int coins = popup->hasReceivedReward ? 2 * ReturnBonusCoins : ReturnBonusCoins;
  Mgr::Save().inplay().coin += coins;
  if (main() && main()->ui)
    main()->ui->upper->coinUI->Play(Mgr::Save().inplay().coin, 1, /*isIncrease=*/true);
}

void QorvDebug::AskPrivacyAgain() {
  debug->Close();
  StartRoutine(PrivacyLoop());
}

Routine<> QorvDebug::PrivacyLoop() {
  while (true) {
    const Handle<ApprovalPopup> popup = Mgr::Popup().AddStack<ApprovalPopup>();
    popup->SetHeader(Localize("check"));
    popup->SetContent1("policy_check");
    popup->SetContent2("policy_and_privacy_content");
    // Approval is the only way out; a refusal shows the notice and then asks again.
    if (co_await popup->Answer()) co_return;
    co_await Boot::Notify("check", "privacy_cancel");
  }
}

}  // namespace devtools
