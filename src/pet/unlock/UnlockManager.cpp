/*
 * Works out from the player's rank and the pet's phase which menus have become due, records each
 * opening in saved flags and announces it. CheckUnlock tries the menus in a fixed order, and Open
 * sets and saves a menu's flags before its own popup or tour starts, so a restart in the middle
 * does not announce it again. Popups are awaited one after another, while the gift, friend and
 * furniture tours end the check at once and leave the remaining menus to a later call.
 */
#include "pet/unlock/UnlockManager.h"

#include "activities/events/QorvEventNotification.h"
#include "activities/tutorial/MainTutorialManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "flow/input/UIManager.h"
#include "flow/main/Main.h"
#include "flow/main/TipsManager.h"
#include "store/ads/AdManager.h"
#include "store/shop/ShopMenuPanelUI.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

constexpr int FurnitureTipId = 0, StaminaTipId = 20;

// Throws when the table has no row, so each menu passed to the functions below needs one.
const UnlockInfo& RowOf(MenuUnlockType menu) {
  const UnlockInfo* row = Defines().unlockTable.Find(menu);
  if (!row) throw std::out_of_range(fmt::format("the unlock table has no row for {}", menu));
  return *row;
}

/// Lets the player read it, and spares them an ad straight afterwards.
Routine<> Notice(Handle<NotificationPopup> popup) {
  Mgr::Ad().UseUpInterstitial();
  // Held in a named variable until the coroutine ends, so the interface stays usable while the
  // popup waits to be closed.
  const auto unlocked = Mgr::UI().Unlocked();
  co_await popup->Closed();
}

}  // namespace

bool UnlockManager::IsUnlocked(MenuUnlockType menu, const PlayData& play) {
  const UnlockInfo& row = RowOf(menu);
  // Rank decides first, and the phase counts only at equal rank. For a row with rank 5, a player
  // of rank 6 passes in any phase, one of rank 4 in none, and one of rank 5 needs the row's phase
  // or a later one.
  if (play.rankData.qorvRank != row.qorvRank) return play.rankData.qorvRank > row.qorvRank;
  const auto pet = SaveManager::Instance().chara().mainCharaData();
  // Without a pet the phase counts as Yosho1.
  return (pet ? pet->phaseType() : Phase::Yosho1) >= row.phaseType;
}

Handle<NotificationPopup> UnlockManager::ShowCondPopup(MenuUnlockType menu) {
  const UnlockInfo& row = RowOf(menu);
  const Handle<NotificationPopup> popup = _main->popupManager->AddStack<NotificationPopup>();
  // Rank and phase come from the same row that IsUnlocked tests, so the condition shown is the one
  // that is checked.
  popup->Setup(Localize("check"), Localize(row.lockMsgKey, row.qorvRank, GetName(row.phaseType)));
  popup->SetImage("icon/lock");
  return popup;
}

Handle<NotificationPopup> UnlockManager::ShowUnlockPopup(MenuUnlockType menu) {
  const UnlockInfo& row = RowOf(menu);
  return Announce(row.notifHeaderKey, row.notifContentKey, row.notifSprite);
}

Routine<bool> UnlockManager::CheckUnlock() {
  using enum FlagType;
  using Menu = MenuUnlockType;
  SaveManager& save = Mgr::Save();

  if (Open(Menu::Config, {UnlockedConfig})) co_await Notice(ShowUnlockPopup(Menu::Config));
  if (Open(Menu::StaminaTips, {ViewStaminaTips})) co_await Notice(ShowTip(StaminaTipId));
  // IsTourFree has to stand before Open, which sets the flags as a side effect. The other way
  // round, a tour held back by another would be marked as seen without having played.
  if (IsTourFree() && Open(Menu::Fortune, {ViewGiftTutorial, UnlockedFortune, UnlockedCharaGift}))
    co_return StartTour(&MainTutorialManager::StartGiftFlow);
  if (IsTourFree() && Open(Menu::Friend, {ViewFriendTutorial, UnlockedFriend}))
    co_return StartTour(&MainTutorialManager::StartFriendFlow);
  if (Open(Menu::ItemAndPack, {UnlockedItem, UnlockedPack})) {
    StockShop();
    co_await Notice(Announce("congrats", "notify_shop_pack_item_unlock", "icon/shop"));
  }
  if (Open(Menu::Mission, {UnlockedMission}))
    co_await Notice(Announce("unlock_header", "notify_mission_unlock", "icon/missions"));
  if (Open(Menu::FurTips, {ViewFurTips})) co_await Notice(ShowTip(FurnitureTipId));
  if (Open(Menu::List, {UnlockedList}))
    co_await Notice(Announce("congrats", "notify_list_unlock", "icon/pals"));
  // With a single character on record Open is not reached, so the flags stay off and shopping
  // waits for a later check.
  if (save.chara().allCharacters().size() > 1 && IsTourFree() &&
      Open(Menu::Shopping, {ViewHelpShopping, UnlockedShopping})) {
    // This tour is awaited here, unlike those given to StartTour, so the check goes on to the news
    // when it is over.
    const auto unlocked = Mgr::UI().Unlocked();
    co_await _main->tutorialManager->StartShoppingFlow();
    Mgr::Ad().UseUpInterstitial();
  }
  // Tests the same conditions as Open, but without setting flags, because the event's news has to
  // be shown first. Open tests them again after that wait.
  if (!save.flag().IsFlagOn(ViewNewsUnlock) && IsUnlocked(Menu::News, save.play())) {
    // The held event's news comes first, so the news open on it.
    co_await QorvEventNotification::CheckEventNotification(_main);
    if (Open(Menu::News, {ViewNewsUnlock, UnlockedNews})) co_await Notice(ShowUnlockPopup(Menu::News));
  }
  if (IsTourFree() &&
      Open(Menu::Furniture, {ViewFurnitureTutorial, UnlockedLayout, UnlockedFurniture, UnlockedShop})) {
    co_return StartTour(&MainTutorialManager::StartFurnitureFlow);
  }
  if (Open(Menu::Skill, {ViewSkillUnlock, UnlockedSkill})) {
    co_await Notice(ShowUnlockPopup(Menu::Skill));
  }
  if (Open(Menu::Training, {UnlockedTraining})) co_await Notice(ShowUnlockPopup(Menu::Training));
  // Reached also after the shopping tour, which has finished by then; false means that no tour was
  // left running.
  co_return false;
}

bool UnlockManager::IsTourFree() const {
  // A tour's flags are set only as it starts, so one held back by another plays at a later check.
  return !_main->tutorialManager->isRunning();
}

bool UnlockManager::StartTour(Routine<> (MainTutorialManager::*flow)()) {
  Mgr::Ad().UseUpInterstitial();
  MainTutorialManager& tours = *_main->tutorialManager;
  // The tour runs as a routine of the tutorial manager, not of this component, so CheckUnlock can
  // return while it plays.
  tours.StartRoutine((tours.*flow)());
  return true;
}

bool UnlockManager::Open(MenuUnlockType menu, std::initializer_list<FlagType> flags) {
  SaveManager& save = Mgr::Save();
  // The first flag alone tells whether the menu was opened before, so the order of the list
  // matters: with ViewNewsUnlock first, UnlockedNews being on already would not hold the
  // announcement back.
  if (save.flag().IsFlagOn(*flags.begin()) || !IsUnlocked(menu, save.play())) return false;
  for (const FlagType flag : flags) save.flag().SetFlagOn(flag);
  save.Save(SaveFile::Flag);
  // Comes after the flags are set, since the menu reads them to decide what to show.
  RefreshButtons();
  return true;
}

void UnlockManager::StockShop() {
  Mgr::Save().cached().SetDailyItem(Mgr::Save().flag());
  Mgr::Save().Save(SaveFile::Cached);
  _main->menuUI().shopMenuPanel().SelectTab(ShopTab::Item);
  _main->menuUI().shopMenuPanel().OnDateChanged();
}

void UnlockManager::RefreshButtons() {
  _main->ui->UpdateUI();
  _main->ui->charaActionUI->CheckUnlock();
  _main->menuUI().CheckUnlocked(Mgr::Save().flag());
}

Handle<NotificationPopup> UnlockManager::Announce(std::string_view headerKey, std::string_view contentKey,
                                                  Sprite picture) {
  return NotificationPopup::Enqueue(*_main->popupManager, headerKey, contentKey, std::move(picture));
}

Handle<NotificationPopup> UnlockManager::ShowTip(int tipId) {
  return _main->tipsManager->ShowTips(*TipsManager::Find(tipId));
}

// Only QorvRank uses unlockValue, as the rank to reach; a type without a case of its own gets the
// general text.
std::string UnlockTypeExtensions::GetUnlockCondText(UnlockType type, int unlockValue) {
  switch (type) {
    case UnlockType::QorvRank:
      return Localize("locked_p_cond_rank", unlockValue);
    case UnlockType::Item:
      return Localize("locked_p_cond_item");
    case UnlockType::DailyBonus:
      return Localize("locked_p_cond_daily");
    case UnlockType::Mission:
      return Localize("locked_p_cond_mission");
    case UnlockType::GoShopping:
      return Localize("locked_p_cond_goshopping");
    case UnlockType::Affection:
      return Localize("locked_p_cond_affection");
    case UnlockType::DailyShop:
      return Localize("locked_p_cond_dailyShop");
    case UnlockType::Fortune:
      return Localize("locked_p_cond_fortune");
    case UnlockType::Pack:
      return Localize("menu_shop_fur_cond_pack");
    default:
      return Localize("locked_p_cond_unk");
  }
}
