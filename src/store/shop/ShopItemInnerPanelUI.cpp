/*
 * Lays out the item page's shelves of daily gifts, upgrades, boosts, meals and specials, and fills
 * each group from its own source: saved daily ids, upgrade levels or fixed shop rows. Presses and
 * purchases follow the base class, with two additions. The diploma is refused while early
 * graduation is not possible and starts a routine once bought, and a larger favourite list is
 * passed on to the friend panel.
 */
#include "store/shop/ShopItemInnerPanelUI.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/friends/menu/FriendMenuPanelUI.h"
#include "store/shop/EarlyGraduation.h"
#include "store/shop/ShopRules.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/MenuPanelUI.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;

namespace {

// This order is the order on the shelf; each type also keys its cell in _passiveCells, so none may
// appear twice.
constexpr ShopItemType Upgrades[] = {
    ShopItemType::FunRoom, ShopItemType::FingerUp,    ShopItemType::RichRoom,    ShopItemType::NiceRoom,
    ShopItemType::BigRoom, ShopItemType::IncreaseBox, ShopItemType::FavoriteList};

// The cake has a fixed lineup entry and no daily slot, so it is on offer whatever the day's gifts
// are.
constexpr DailyShopItemLineup Cake{DailyShopItemLineup::CakeNumber, RewardType::CharaGift, CharaGift::CakeId};

bool IsDiploma(const ShopItem& item) {
  // The reward type is tested first, because rewardId is an item type only for rewards of type
  // Item.
  return item.rewardType == RewardType::Item && ToItemType(item.rewardId) == ItemType::ForceGrad;
}

}  // namespace

void ShopItemInnerPanelUI::OnCreated() {
  const Widget cake = Widget("shopCake").Add<ShopCellUI>().Bind(_cakeCell);
  BuildShelves("shopItemList",
               {Shelf("shop_shelf_daily", "icon/gift", GiftCells()),
                Shelf("shop_shelf_upgrades", "icon/passive", UpgradeCells()),
                Shelf("shop_shelf_boosts", "icon/boost", ConsumeCells({0, 7, 1})),
                Shelf("shop_shelf_meals", "icon/item",
                      ConsumeCells({2, 4, 3, 8, 9, 10, 11, 12}, {AdCellFor(ShopRules::AdItemId)})),
                Shelf("shop_shelf_special", "icon/star", ConsumeCells({13, 6}, {cake}))});
}

Widgets ShopItemInnerPanelUI::GiftCells() {
  Widgets cells;
  for (Handle<ShopCellUI>& cell : _dailyItemCells)
    cells.push_back(Widget(fmt::format("shopDaily{}", cells.size())).Add<ShopCellUI>().Bind(cell));
  return cells;
}

Widgets ShopItemInnerPanelUI::UpgradeCells() {
  Widgets cells;
  for (const ShopItemType type : Upgrades)
    cells.push_back(Widget(fmt::format("shop{}", type)).Add<ShopCellUI>().Bind(_passiveCells[type]));
  return cells;
}

Widgets ShopItemInnerPanelUI::ConsumeCells(std::initializer_list<int> shopIds, Widgets first) {
  // The cells passed in `first` stay in front: the meals shelf begins with the video cell,
  // followed by rows 2, 4, 3 and so on.
  for (const int shopId : shopIds) first.push_back(CellFor(shopId, _consumeCells[shopId]));
  return first;
}

void ShopItemInnerPanelUI::UpdateAllCellUI() {
  // Consumables are never marked sold out, as they can be bought again and again.
  for (const auto& [shopId, cell] : _consumeCells) UpdateCellUI(*cell, ShopRules::RowOf(shopId), false);
  UpdateCellUI(*_cakeCell, DailyShopItemLineupTable::CreateGiftItem(Cake).value(), false);
  UpdateAllDailyItemCellUI();
  UpdatePassiveUI();
  UpdateAdsCellUI();
}

// Slot by slot, so that a slot that yields nothing does not shift the others' sold-out marks.
void ShopItemInnerPanelUI::UpdateAllDailyItemCellUI() {
  const CachedData& cached = Mgr::Save().cached();
  for (int slot = 0; slot < std::ssize(_dailyItemCells); ++slot) {
    std::vector<ShopItem> offer;
    // The test keeps subspan within the list. With 2 saved ids, slots 0 and 1 each look up their
    // own id, while slot 2 keeps an empty offer and is hidden.
    if (slot < std::ssize(cached.dailyItemIds))
      offer =
          Defines().dailyShopItemLineupTable.GetDailyItems(std::span(cached.dailyItemIds).subspan(slot, 1));
    _dailyItemCells[slot]->node().SetActive(!offer.empty());
    if (!offer.empty())
      UpdateCellUI(*_dailyItemCells[slot], offer.front(), cached.IsDailyGiftItemBoughtAt(slot));
  }
}

void ShopItemInnerPanelUI::UpdatePassiveUI() {
  const ShopData& levels = Mgr::Save().play().shop;
  // A capped upgrade still gets a row to show, but is marked sold out.
  for (const auto& [type, cell] : _passiveCells)
    UpdateCellUI(*cell, ShopRules::NextUpgrade(type, levels), levels.IsAtCap(type));
}

void ShopItemInnerPanelUI::OnCellClicked(const ShopItem& item) {
  // The check comes before the purchase path, so a diploma that cannot be used yet never reaches
  // the confirmation.
  if (!IsDiploma(item) || EarlyGraduation::IsPossible(Mgr::Save()))
    return ShopInnerPanelUI::OnCellClicked(item);
  NotificationPopup::Enqueue(*main->popupManager, "check", "shop_diploma_too_soon");
}

void ShopItemInnerPanelUI::OnBoughtEnd(const ShopItem& item) {
  // This override replaces the base version, so it has to refill the cells itself.
  UpdateAllCellUI();
  if (item.itemType == ShopItemType::FavoriteList) {
    // The friend panel may not exist, in which case there is no number to update.
    if (const auto friends = main->menuUI().menuPanelUI->PanelAt<FriendMenuPanelUI>(MenuIndex::Friend))
      friends->UpdateFavoriteListNumber();
  }
  if (IsDiploma(item)) StartRoutine(OnForceGradBough());
}

Routine<> ShopItemInnerPanelUI::OnForceGradBough() {
  // Graduation waits until the popups are gone, so it does not begin beneath one that is still
  // open.
  co_await main->popupManager->Emptied();
  // If something else has taken the stage meanwhile, the room begins it on its return.
  const Vorlapet::StateManager& states = *main->stateManager;
  // The state is read after the wait, since it may have changed in the meantime; a change still
  // under way also holds the graduation back.
  if (states.currentStateType() == StateType::Main && !states.isChanging())
    EarlyGraduation::BeginIfPaidFor(*main);
}
