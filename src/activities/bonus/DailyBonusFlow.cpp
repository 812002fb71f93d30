/*
 * Runs the day's stamp cards as one coroutine: the list of due cards is drawn up once, then each
 * card is prepared, shown, stamped, saved and celebrated before the next one begins. The rules
 * decide what a card shows and pays, and the popup only displays it. The popup may close during a
 * wait, so its handle is tested again before each use that follows one.
 */
#include "activities/bonus/DailyBonusFlow.h"

#include "activities/bonus/DailyBonusPopup.h"
#include "core/defines/HeldEvent.h"
#include "core/types/ServerClock.h"
#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "flow/input/Taps.h"
#include "flow/main/Main.h"
#include "pet/reward/RewardManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace DailyBonusFlow {
namespace {

using namespace DailyBonusRules;

DateTime Today() {
  return ServerClock::Now().date();
}

Routine<> WaitWhileOpen(Handle<PopUpWindowBase> popup) {
  // An empty handle returns at once, which covers a popup that closed before its turn to be
  // awaited. Otherwise the guard lives in the coroutine and keeps the interface open until the
  // popup has closed.
  if (!popup) co_return;
  const auto open = Mgr::UI().Unlocked();
  co_await popup->Closed();
}

Routine<> Notify(Handle<Main> main, std::string text) {
  const Handle<NotificationPopup> notice = main->popupManager->PushStack<NotificationPopup>();
  notice->Setup(Localize("congrats"), text);
  co_await WaitWhileOpen(notice);
}

Routine<> StampCard(Handle<Main> main, DueCard due, DateTime receiveDate) {
  SaveManager& save = Mgr::Save();
  const CardView view = Prepare(due, save.play().dailyBonus, Defines(),
                                IsSeasonActive(Defines(), ServerClock::hasFetched(), ServerClock::Now()));
  const Handle<DailyBonusPopup> popup = main->popupManager->PushStack<DailyBonusPopup>();
  popup->Setup(view);
  co_await WaitSeconds(0.8f);
  if (popup) popup->PlayComplete();
  co_await WaitSeconds(0.7f);
  Mgr::Audio().PlaySound(AudioManager::cheerSmall, 1);
  co_await WaitSeconds(0.2f);

  // The snapshot comes after Prepare, so it holds that call's repairs, and before Stamp, so a
  // refused save takes back the stamp and the new day together.
  const SaveJournal::Snapshot before = BeforeStamp(save);
  const StampOutcome outcome = Stamp(view, save.play().dailyBonus, save.item(), Defines(), receiveDate);
  RewardManager::AddReward(outcome.reward);
  if (due.card == Card::Normal) StartNewDay(save);
  if (!before.SaveOrPutBack(save)) {
    if (popup) popup->Close();
    // Leaves before the reward is announced. StampCards still goes on to the next card.
    co_return;
  }

  if (popup) {
    popup->ShowTapEffect(true);
    {
      // A tap beside the card closes it, which also goes on.
      const auto open = Mgr::UI().Unlocked();
      co_await WaitForTap(TouchPhase::Ended);
    }
    if (popup) popup->ShowTapEffect(false);
  }
  co_await WaitWhileOpen(main->rewardManager->ShowRewardPopup(outcome.reward, /*isPush=*/true));
  if (outcome.rankedUp) {
    Mgr::Audio().PlaySound(AudioManager::cheerBig, 1);
    // A scheduled card carries plain rank names, the others carry text keys that must be localized
    // first.
    const bool isNamedByKey = due.card != Card::Scheduled;
    const auto name = [&](const std::string& rank) { return isNamedByKey ? Localize(rank) : rank; };
    co_await Notify(main,
                    Localize("daily_card_rankup", name(outcome.oldRankName), name(outcome.newRankName)));
  }
  if (outcome.finished) co_await Notify(main, Localize("daily_iap_gem_card_finished"));
  if (popup) {
    popup->ShowTapEffect(true, /*closesOnTap=*/true);
    co_await WaitWhileOpen(popup);
  }
}

}  // namespace

bool CheckDailyBonus() {
  return IsNewDay(Mgr::Save().play().dailyBonus, Today());
}

Routine<> StartFlow(Handle<Main> main) {
  co_await StampCards(main, Today());
}

Routine<> ShowPopup(Handle<Main> main) {
  co_await StampCards(main, DateTime());
}

Routine<> StampCards(Handle<Main> main, DateTime receiveDate) {
  SaveManager& save = Mgr::Save();
  // Collected before the first stamp, so a stamp that changes the record or ends the gem pack does
  // not alter which cards follow.
  const std::vector<DueCard> cards =
      CardsOfTheDay(save.play().dailyBonus, Defines(), ServerClock::hasFetched(), ServerClock::Now(),
                    save.item().IsShopItemBought(IapGemShopId), HeldEvent::isHeld() ? HeldEvent::id() : -1);
  for (const DueCard& due : cards) co_await StampCard(main, due, receiveDate);
}

}  // namespace DailyBonusFlow
