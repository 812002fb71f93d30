/*
 * Gives the kinds of falling present their own conditions, offers and contents. The base class
 * asks canFall before a drop, sends a tap to OnTappedInner, which describes the popup through
 * ShowOffer, and calls Open once the ad has been watched or gems were chosen. Open changes the
 * save data in memory; the base class then charges any gems and writes the files, but only if Open
 * returned true.
 */
#include "room/present/BoxManagers.h"

#include "activities/events/QorvEventManager.h"
#include "core/defines/HeldEvent.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/reward/QorvLogic.h"
#include "pet/reward/RewardManager.h"
#include "room/heart/HeartGenerator.h"
#include "room/present/BoxRules.h"
#include "store/analytics/QorvAnalytics.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

void Congratulate(Main& main, const std::string& text) {
  main.popupManager->AddStack<NotificationPopup>()->Setup(Localize("congrats"), text);
}

void Grant(Main& main, const QorvReward& reward) {
  RewardManager::AddReward(reward);
  main.rewardManager->ShowRewardPopup(reward, false);
}

// Logs and returns null when the event has no info, so callers have to test the result.
const QorvEventInfo* FindHeldEvent() {
  const QorvEventInfo* event = HeldEvent::info();
  if (!event) Log::Error("eventInfo が見つかりませんでした:{}", HeldEvent::id());
  return event;
}

}  // namespace

bool HeartBoxManager::canFall() const {
  return Mgr::Save().inplay().heartStamina <= 0 && HasRaisedPastFirstPet(Mgr::Save().chara());
}

void HeartBoxManager::OnTappedInner(WorldTapObject&) {
  ShowOffer({"present_popup_header_heart", "present_popup_content_heart", boxSprite, SkipAdsType::Heart});
}

bool HeartBoxManager::Open() {
  Congratulate(*main, Localize("present_recive_content"));
  main->heartGenerator->CreateHeart(true);
  for (int i = 0; i < 10; ++i) main->heartGenerator->CreateHeart(false);
  // Assigned and not added, so stamina regained while the box lay there cannot carry it past the
  // maximum.
  Mgr::Save().inplay().heartStamina = Mgr::Save().play().passive.maxHeartStamina;
  return true;
}

bool ReDrawTicketBoxManager::canFall() const {
  return HasRaisedPastFirstPet(Mgr::Save().chara());
}

void ReDrawTicketBoxManager::OnTappedInner(WorldTapObject&) {
  ShowOffer(
      {"present_popup_header_withdraw", "present_popup_content_withdraw", boxSprite, SkipAdsType::Heart});
}

bool ReDrawTicketBoxManager::Open() {
  const int plainAmount = Random::Range(1, 4);
  // One draw can bring several prizes, each with its own popup: 0.005 grants five kinds of ticket.
  // `plainAmount` counts only when the draw misses the whole lottery table.
  for (const TicketPrize& prize : ChooseTicketPrizes(Random::Value(), plainAmount))
    Grant(*main, {RewardType::Item, ToInt(prize.item), prize.amount});
  return true;
}

bool EventBoxManager::canFall() const {
  // The info is read only while an event is held; otherwise the null pointer makes the whole test
  // false.
  const QorvEventInfo* event = HeldEvent::isHeld() ? HeldEvent::info() : nullptr;
  return event && event->hasMission && !Mgr::Event().hasEventCurrencyFullyCollected();
}

void EventBoxManager::OnFallingObjectInstantiated(FallingObject& box) {
  // The event is known only at the time of the drop, so its picture replaces the one given in the
  // constructor. Without event info that first picture stays.
  if (const QorvEventInfo* event = FindHeldEvent()) box.UpdateMainSprite(event->boxSprite);
}

void EventBoxManager::OnTappedInner(WorldTapObject&) {
  if (const QorvEventInfo* event = FindHeldEvent())
    ShowOffer({event->boxKey(), "present_popup_content", event->boxSprite, SkipAdsType::Event});
}

bool EventBoxManager::Open() {
  const QorvEventInfo* event = FindHeldEvent();
  // The event is looked up afresh, as it may have gone since the box fell. False keeps the base
  // class from charging gems or saving.
  if (!event) return false;
  // Drawn once and kept, so that the number in the message is the number added to the mission.
  const int candies = DrawBoxCandies(event->eventId);
  Congratulate(*main, Localize("ev_present_recive_content", Localize(event->candyKey()), candies));
  Mgr::Save().play().mission.AddSizeOfCandies(event->eventId, candies);
  return true;
}

void CoinBoxManager::OnTappedInner(WorldTapObject&) {
  ShowOffer({"present_popup_header", "present_popup_content", boxSprite, SkipAdsType::CoinBox});
}

bool CoinBoxManager::Open() {
  // The amount is worked out from the play data at the time of opening, not when the box fell.
  Grant(*main, {RewardType::Coin, -1,
                QorvLogic::CalcCoinWithBuf(QorvLogic::CalcRewardAdsCoin(), Mgr::Save().play())});
  return true;
}
