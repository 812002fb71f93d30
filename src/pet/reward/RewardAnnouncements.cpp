/*
 * Opens the popup that fits a reward and returns a handle to it, which is empty when there is
 * nothing to show. ShowRewardPopup looks up the reward's table row and picks a Show method by
 * type; these open their window through Open, fill it and hand it back. Totals are read with
 * GetSizeOf at that moment, so the reward has to be granted before it is announced. Currency and
 * boost popups also leave a callback that updates the game once they are hidden.
 */
#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/main/MainState.h"
#include "flow/state/StateManager.h"
#include "pet/gift/CharaGiftGetPopup.h"
#include "pet/reward/RewardManager.h"
#include "pet/reward/popups/FurnitureGetPopup.h"
#include "pet/reward/popups/FurnitureUnlockPopup.h"
#include "pet/reward/popups/ProfileIconUnlockPopup.h"
#include "pet/reward/popups/QorvUnlockPopup.h"
#include "pet/reward/popups/RewardGetPopup.h"
#include "store/shop/ShopMenuPanelUI.h"
#include "store/shop/ShopPackInnerPanelUI.h"
#include "ui/canvas/UICanvas.h"
#include "ui/header/CurrencyUI.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

using Popup = RewardManager::Popup;

namespace {

// The one pack that ShowPackPopup announces; other pack ids give an empty handle.
constexpr int DailyGemPackId = 322;
constexpr float CountUpSeconds = 1;

/// Ids without a row are left out.
template <class Row, class Rows>
std::vector<const Row*> FindAll(const std::vector<int>& ids, const Rows& table) {
  // The rows keep the order of the ids, and a repeated id gives its row twice. The pointers are
  // the table's own, so nothing is copied here.
  std::vector<const Row*> rows;
  for (const int id : ids) {
    if (const Row* row = table.Find(id)) rows.push_back(row);
  }
  return rows;
}

}  // namespace

// Picks between the front of the stack and the queue. The template is defined here and not in the
// header, so only this source file can instantiate it.
template <class T>
T& RewardManager::Open(bool isPush) {
  return isPush ? *_main->popupManager->PushStack<T>() : *_main->popupManager->AddStack<T>();
}

Popup RewardManager::ShowRewardPopup(const QorvReward& reward, bool isPush) {
  return ShowRewardPopup(reward.rewardType(), reward.rewardId, reward.value, isPush);
}

// The table row is needed even by the types that do not pass it on, such as furniture or packs:
// without one the reward stays unannounced. The id means something different for each type, for
// instance a mode, an item, an event or a shop id.
Popup RewardManager::ShowRewardPopup(RewardType type, int id, int value, bool isPush) {
  const RewardInfo* row = Defines().rewardTable.FindAny(type, id);
  if (!row) return {};
  switch (type) {
    case RewardType::Coin:
      return ShowCoinGetPopup(*row, value, isPush);
    case RewardType::Gem:
      return ShowGemGetPopup(*row, value, isPush);
    case RewardType::Buf:
      return ShowBufGetPopup(*row, ToModeType(id), value, isPush);
    case RewardType::Item:
      return ShowItemGetPopup(*row, ToItemType(id), value, isPush);
    case RewardType::Passive:
      return ShowPassiveGetPopup(*row, value, isPush);
    case RewardType::Vorla:
    case RewardType::HookVorla:
      // The braces make a list that holds this one id; parentheses would make a list of that many
      // zeros. An id without a row leaves the list empty, and then no popup opens.
      return ShowVorlaUnlockPopup(std::vector{id}, isPush);
    case RewardType::FurnitureUnlock:
      return ShowFurnitureUnlockPopup(std::vector{id}, isPush);
    case RewardType::FurnitureUnlockAndGet:
      return ShowFurnitureUnlockAndGetPopups(id, isPush);
    case RewardType::Furniture:
    case RewardType::FurnitureWithoutBuf:
      return ShowFurnitureGetPopup(id, isPush);
    case RewardType::CharaGift: {
      const CharaGift* gift = Defines().charaGift.GetInfo(id);
      return gift ? ShowCharaGiftPopup(*gift, isPush) : Popup();
    }
    case RewardType::Candy:
      return ShowCandyGetPopup(*row, value, isPush);
    case RewardType::EventTicket:
      return ShowEventTicketGetPopup(*row, id, value, isPush);
    case RewardType::ProfileIcon:
      return ShowProfileIconUnlockPopup(*Defines().profileIconTable.Find(id), isPush);
    case RewardType::AdsRemoved:
      return ShowAdsRemovedPopup(isPush);
    case RewardType::FortuneTicket:
      return ShowFortuneTicketGetPopup(*row, value, isPush);
    case RewardType::DiceCard:
      return ShowDiceCardGetPopup(*row, id, value, isPush);
    case RewardType::Pack:
      return ShowPackPopup(id, isPush);
    default:
      return {};
  }
}

Popup RewardManager::ShowCoinGetPopup(const RewardInfo& row, int size, bool isPush) {
  return ShowCurrencyPopup(row, size, _main->ui->upper->coinUI, isPush);
}

Popup RewardManager::ShowGemGetPopup(const RewardInfo& row, int size, bool isPush) {
  return ShowCurrencyPopup(row, size, _main->ui->upper->gemUI, isPush);
}

// Shared by coins and gems, which differ only in the header counter. The popup shows the total as
// it is now, with -1 as the id because these types have none.
Popup RewardManager::ShowCurrencyPopup(const RewardInfo& row, int size, Handle<CurrencyUI> counter,
                                       bool isPush) {
  auto& popup = Open<RewardGetPopup>(isPush);
  popup.Setup(row, size, GetSizeOf(row.rewardType, -1));
  // The holding is read again when the popup hides, so the counter runs to the amount held by
  // then, including whatever was added meanwhile. The type is copied into the callback because the
  // callback outlives this call and must not depend on the row reference.
  popup.OnHide(
      *this, [counter, type = row.rewardType] { counter->Play(GetSizeOf(type, -1), CountUpSeconds, true); });
  return popup;
}

Popup RewardManager::ShowBufGetPopup(const RewardInfo& row, ModeType mode, int size, bool isPush) {
  auto& popup = Open<RewardGetPopup>(isPush);
  popup.Setup(row, QorvReward(RewardType::Buf, static_cast<int>(mode), size).rewardName(), size);
  // The boost was added to the save data earlier; the running game is told about it only once the
  // popup is gone. If another state is current by then, the cast gives nothing and the check is
  // skipped.
  popup.OnHide(*this, [this] {
    if (const auto state = _main->stateManager->currentState().As<MainState>()) state->CheckBufMode();
  });
  return popup;
}

Popup RewardManager::ShowItemGetPopup(const RewardInfo& row, ItemType item, int size, bool isPush) {
  const std::string name = QorvReward(RewardType::Item, ToInt(item), size).rewardName();
  return ShowCountedPopup(row, name, row.iconSprite, size, GetSizeOf(RewardType::Item, ToInt(item)), isPush);
}

// Shows the step from the old value to the new one. The total already includes the grant, so the
// old value is found by subtracting: with 15 held after a grant of 5, the popup gets 10 and 15.
// Called before the grant, both numbers would be too low by that amount.
Popup RewardManager::ShowPassiveGetPopup(const RewardInfo& row, int value, bool isPush) {
  const int total = GetSizeOf(RewardType::Passive, row.rewardId);
  auto& popup = Open<RewardGetPopup>(isPush);
  popup.Setup(row, value, total - value, total);
  return popup;
}

// Takes no event id, since candies are shown for the held event. GetSizeOf reads the same event by
// itself and ignores the id for candies, hence the -1.
Popup RewardManager::ShowCandyGetPopup(const RewardInfo& row, int size, bool isPush) {
  const QorvReward candy(RewardType::Candy, HeldEvent::id(), size);
  return ShowCountedPopup(row, candy.rewardName(), candy.iconSprite(), size, GetSizeOf(RewardType::Candy, -1),
                          isPush);
}

// The total is looked up with the id that the QorvReward holds, not with the argument. GetSizeOf
// passes an event id on as it is and, unlike AddReward, does not replace -1 by the held event.
Popup RewardManager::ShowEventTicketGetPopup(const RewardInfo& row, int eventId, int size, bool isPush) {
  const QorvReward ticket(RewardType::EventTicket, eventId, size);
  const int total = GetSizeOf(RewardType::EventTicket, ticket.rewardId);
  return ShowCountedPopup(row, Localize(row.nameKey), ticket.iconSprite(), size, total, isPush);
}

Popup RewardManager::ShowFortuneTicketGetPopup(const RewardInfo& row, int size, bool isPush) {
  return ShowCountedPopup(row, Localize(row.nameKey), row.iconSprite, size,
                          GetSizeOf(RewardType::FortuneTicket, -1), isPush);
}

Popup RewardManager::ShowDiceCardGetPopup(const RewardInfo& row, int eventId, int size, bool isPush) {
  const QorvReward card(RewardType::DiceCard, eventId, size);
  const int total = GetSizeOf(RewardType::DiceCard, card.rewardId);
  return ShowCountedPopup(row, Localize(row.nameKey), card.iconSprite(), size, total, isPush);
}

// The common end of the item, candy, ticket and dice card popups. Callers pass the name and icon
// separately because these may come from the QorvReward instead of the table row.
Popup RewardManager::ShowCountedPopup(const RewardInfo& row, const std::string& name, const Sprite& icon,
                                      int size, int total, bool isPush) {
  auto& popup = Open<RewardGetPopup>(isPush);
  popup.Setup(row, name, icon, size, total);
  return popup;
}

Popup RewardManager::ShowFurnitureGetPopup(int furnitureId, bool isPush) {
  const FurnitureInfo* furniture = Defines().furniture.GetInfo(furnitureId);
  if (!furniture) return {};
  auto& popup = Open<FurnitureGetPopup>(isPush);
  popup.Setup(*furniture, GetSizeOf(RewardType::Furniture, furnitureId), furniture->effectValue);
  return popup;
}

// Either way the unlock is seen first, and the caller waits for the other.
Popup RewardManager::ShowFurnitureUnlockAndGetPopups(int furnitureId, bool isPush) {
  // Queued popups appear in the order they are added, so the unlock goes in first. Pushed ones
  // cover each other, so there it goes in last and lies on top.
  if (!isPush) ShowFurnitureUnlockPopup(std::vector{furnitureId}, false);
  const Popup received = ShowFurnitureGetPopup(furnitureId, isPush);
  if (isPush) ShowFurnitureUnlockPopup(std::vector{furnitureId}, true);
  return received;
}

// Turns the ids into rows and leaves the rest to the overload below. Unknown ids drop out, so the
// popup may list fewer pieces than were asked for.
Popup RewardManager::ShowFurnitureUnlockPopup(const std::vector<int>& furnitureIds, bool isPush) {
  return ShowFurnitureUnlockPopup(FindAll<FurnitureInfo>(furnitureIds, Defines().furniture.infoTable),
                                  isPush);
}

Popup RewardManager::ShowFurnitureUnlockPopup(const std::vector<const FurnitureInfo*>& furniture,
                                              bool isPush) {
  // Returning before Open matters: once opened, a popup without any pieces would be on screen.
  if (furniture.empty()) return {};
  auto& popup = Open<FurnitureUnlockPopup>(isPush);
  popup.Setup(furniture);
  return popup;
}

Popup RewardManager::ShowVorlaUnlockPopup(const std::vector<int>& vorlaIds, bool isPush) {
  return ShowVorlaUnlockPopup(FindAll<Vorla>(vorlaIds, Defines().vorlaTable), isPush);
}

// Follows the furniture version: one popup for the whole list, and none for an empty list.
Popup RewardManager::ShowVorlaUnlockPopup(const std::vector<const Vorla*>& vorlas, bool isPush) {
  if (vorlas.empty()) return {};
  auto& popup = Open<QorvUnlockPopup>(isPush);
  popup.Setup(vorlas);
  return popup;
}

Popup RewardManager::ShowCharaGiftPopup(const CharaGift& gift, bool isPush) {
  auto& popup = Open<CharaGiftGetPopup>(isPush);
  popup.Setup(gift, GetSizeOf(RewardType::CharaGift, gift.giftId));
  return popup;
}

Popup RewardManager::ShowProfileIconUnlockPopup(const ProfileIconInfo& icon, bool isPush) {
  auto& popup = Open<ProfileIconUnlockPopup>(isPush);
  popup.Setup(icon);
  return popup;
}

// There is no amount or total to count here, so the popup gets a fixed picture and text through
// Show instead of Setup.
Popup RewardManager::ShowAdsRemovedPopup(bool isPush) {
  auto& popup = Open<RewardGetPopup>(isPush);
  popup.Show("icon/no_ads", Localize("reward_removeads_content"));
  return popup;
}

Popup RewardManager::ShowPackPopup(int shopId, bool isPush) {
  if (shopId != DailyGemPackId) return {};
  Mgr::Audio().PlaySound(AudioManager::ui_menu_popup_message5);
  auto& popup = Open<NotificationPopup>(isPush);
  popup.SetupLocal("congrats", "iap_daily_gem_pack_bought");
  // The shop panel is reached only while the main state is current, and even then its pack panel
  // may be null. Where it exists, its banners are set again after the purchase.
  if (_main->stateManager->currentStateType() == StateType::Main) {
    if (ShopPackInnerPanelUI* packs = _main->menuUI().shopMenuPanel().packInnerPanelUI()) packs->SetBanners();
  }
  return popup;
}
