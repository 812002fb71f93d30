/*
 * Handles the skill button and the errand button, each of which acts at once when it can and
 * otherwise may offer to cut the wait for an ad or gems. Offer builds the shared popup and ties
 * both ways of paying to one grant function, RecoverSkill or ShortenErrand. That function runs
 * later, when the ad has been watched or the gems chosen, so it works from the save data of that
 * moment. Gems are taken only inside the grant, and the result is saved after that.
 */
#include "flow/main/Shortcuts.h"

#include "activities/errand/ShoppingStartPopup.h"
#include "core/save/SaveJournal.h"
#include "core/types/ServerClock.h"
#include "engine/base/Log.h"
#include "flow/Mgr.h"
#include "flow/device/LocalNotificationManager.h"
#include "flow/main/Main.h"
#include "flow/main/MainState.h"
#include "flow/state/StateManager.h"
#include "pet/reward/popups/PresentBoxWithGemPopup.h"
#include "pet/unlock/UnlockManager.h"
#include "store/analytics/QorvAnalytics.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace Shortcuts {
namespace {

constexpr int Price = DefineManager::GemValueInsteadOfAds;
constexpr int SkillSecs = 60;

enum class Payment { Ad, Gems };

void Tell(Main& main, std::string_view text) {
  main.popupManager->AddStack<NotificationPopup>()->Setup(Localize("check"), text);
}

// Does nothing for an ad. The gems are taken in memory only, so the caller must save Item
// afterwards.
void Charge(Main& main, Payment payment) {
  if (payment != Payment::Gems) return;
  Mgr::Save().item().ConsumeGem(Price);
  main.ui->upper->gemUI->PlayConsume(-Price);
}

// Fills in what both offers share and returns the popup for its texts. The callbacks hold a Handle
// to Main, as they run after this function has returned. An ad that was not watched to the end
// grants nothing.
PresentBoxWithGemPopup& Offer(Main& main, SkipAdsType adType, Sprite picture, void (*grant)(Main&, Payment)) {
  PresentBoxWithGemPopup& popup = *main.popupManager->AddStack<PresentBoxWithGemPopup>();
  const auto onAdEnd = [main = Handle(main), grant](bool isWatched) {
    if (isWatched) grant(*main, Payment::Ad);
  };
  popup.Setup(Price, onAdEnd, [main = Handle(main), grant] { grant(*main, Payment::Gems); });
  popup.SetPayGemConfirmText("check_save_time_by_gem", "save_time_by_gem");
  popup.SetImage(std::move(picture));
  popup.adsType = adType;
  return popup;
}

void UseSkill(Main& main) {
  ItemData& item = Mgr::Save().item();
  Mgr::Audio().PlaySound(AudioManager::getFeverStock);
  item.skillReuseDate = ServerClock::Now().AddMinutes(DefineManager::MinutesOfSkillReuse);
  // The lower bound keeps the count from going below zero.
  item.cntOfSkill = std::max(item.cntOfSkill - 1, 0);
  item.AddBufSecs(ModeType::SpeedUp, SkillSecs);
  Mgr::Save().Save(SaveFile::Item);
  // Only a MainState has a buff mode to refresh; in other states the cast gives null and the step
  // is skipped.
  if (const auto state = main.stateManager->currentState().As<MainState>()) state->CheckBufMode();
  main.ui->topButton->skillButton->UpdateUI(Mgr::Save().flag(), item);
  main.uiVfx->PlaySkillUseVFX();
}

void RecoverSkill(Main& main, Payment payment) {
  Mgr::Audio().PlaySound(AudioManager::getGoldHeart);
  Tell(main, Localize("skill_recovery_result"));
  Mgr::Save().item().skillReuseDate = ServerClock::Now();
  Mgr::Save().item().cntOfSkill = 0;
  // Charged before the save, so the spent gems and the ended rest reach the Item file in the same
  // write.
  Charge(main, payment);
  Mgr::Save().Save(SaveFile::Item);
}

void OfferSkillRecovery(Main& main) {
  auto& popup = Offer(main, SkipAdsType::Skill, main.ui->topButton->skillButton->skillSprite(), RecoverSkill);
  popup.SetupLocal("skill_recovery_header");
  popup.SetupContent("check_skill_recovery_popup");
  popup.SetupAnnotation("skill_recovery_annotation");
  popup.SetupBtnLocal("skill_recovery_button");
  popup.SetupGenBtnLocal("skill_recovery_button_gem");
}

void MoveErrandNotice(DateTime finish) {
  // Without server time, with a finish already past, or with notifications muted, whatever is
  // registered stays untouched.
  if (!ServerClock::hasFetched() || finish <= ServerClock::Now() ||
      Mgr::Save().cached().config.muteNotification)
    return;
  Log::Info("Clear notifications and set to -> {}", finish.ToString());
  Mgr::Notif().ClearAllNotifications();
  // Must follow the clearing, which would remove the new notice as well.
  Mgr::Notif().RegisterShoppingNotification(finish);
}

/// Whether the short cut brings the pal home at once, because no more than its hours are left.
bool BringsHomeNow(const ShoppingData& errand) {
  return errand.finishDate - ServerClock::Now() <= DefineManager::ShoppingTimeSaveHour;
}

void ShortenErrand(Main& main, Payment payment) {
  ShoppingData& errand = Mgr::Save().play().shopping;
  // The offer may stay open past the errand's end, or past its return: then there is nothing to shorten,
  // and nothing is charged.
  if (!errand.isShopping() || errand.finishDate <= ServerClock::Now()) {
    Log::Info("No errand left to shorten; nothing is charged");
    return Tell(main, Localize("timesave_already_home"));
  }
  // Worked out before finishDate moves. If the saving is two hours and three are left, the pal is
  // not home yet; asked after the subtraction, with one hour left, the test would wrongly say so.
  const bool isHomeNow = BringsHomeNow(errand);
  errand.finishDate = errand.finishDate - DefineManager::ShoppingTimeSaveHour;
  // Or-ed in, so a later payment with gems does not erase that an ad was used on this errand.
  errand.skippedByAds |= payment == Payment::Ad;
  Charge(main, payment);
  // Play holds the errand and Item the gems; saved together, the charge and the shorter wait
  // cannot come apart.
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Play, SaveFile::Item});
  MoveErrandNotice(errand.finishDate);
  Mgr::Audio().PlaySound(AudioManager::getGoldHeart);
  Tell(main, isHomeNow ? Localize("timesave_notification_home")
                       : Localize("timesave_notification", DefineManager::ShoppingTimeSaveHour.hours()));
}

void OfferTimeSave(Main& main) {
  auto& popup = Offer(main, SkipAdsType::Shopping, "icon/errand", ShortenErrand);
  popup.SetupLocal("timesave_popup_header");
  popup.SetupContentText(
      BringsHomeNow(Mgr::Save().play().shopping)
          ? Localize("timesave_popup_content_home")
          : Localize("timesave_popup_content", DefineManager::ShoppingTimeSaveHour.hours()));
  popup.SetupAnnotation("timesave_popup_annotation");
  popup.SetupBtnLocal("timesave_popup_button_ads");
  popup.SetupGenBtnLocal("timesave_popup_button_gem");
  const TimeSpan coolDown = Mgr::Save().play().shopping.timeSavableDate - ServerClock::Now();
  // A running cool-down locks only the ad button; paying with gems stays possible.
  if (coolDown <= TimeSpan()) return;
  popup.SetAdsButtonLock();
  popup.SetUnlockTimeText(Localize("timesave_popup_button_lock", coolDown.minutes()));
}

}  // namespace

void OnSkillPressed(Main& main) {
  const ItemData& item = Mgr::Save().item();
  if (!Mgr::Save().flag().IsFlagOn(FlagType::UnlockedSkill)) {
    main.unlockManager->ShowCondPopup(MenuUnlockType::Skill);
  } else if (item.canUseSkill()) {
    UseSkill(main);
  } else if (ServerClock::hasFetched()) {
    // Reached only with server time, because the rest is measured against it. Without it, a press
    // on a resting skill does nothing.
    item.canRecoverySkill() ? OfferSkillRecovery(main) : Tell(main, Localize("skill_cant_recover"));
  }
}

void OnErrandPressed(Main& main) {
  const ShoppingData& errand = Mgr::Save().play().shopping;
  // The errand's stage is judged by the server's time, so nothing happens until that is known.
  // After this come three cases: no errand opens the start popup, a finished one changes the
  // state, and a running one gets the offer.
  if (main.stateManager->currentStateType() == StateType::Fever || !ServerClock::hasFetched()) return;
  if (!errand.isShopping()) return main.popupManager->AddStack<ShoppingStartPopup>()->Setup();
  if (errand.finishDate <= ServerClock::Now()) return main.stateManager->ChangeState(StateType::Shopping);
  OfferTimeSave(main);
}

}  // namespace Shortcuts
