/*
 * Shows the furniture of the chosen kind in a grid that recycles its cells, so a cell stands for
 * an index in _currentTargets and not for a fixed piece. UpdateAllCellUI makes that list anew and
 * hands its length to the grid, which calls OnItemUpdate to fill cells. Locked pieces stay
 * pressable and lead to a notice, while the others take the base class's path to a purchase.
 */
#include "store/shop/ShopFurnitureInnerPanelUI.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/unlock/UnlockManager.h"
#include "room/menu/FurnitureTypeToggleGroup.h"
#include "store/shop/ShopRules.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/InfiniteScroll.h"

using namespace kit;

namespace {

/// What a tap on a locked piece says: a mission's prize names the mission that gives it.
std::string LockedNotice(const FurnitureInfo& piece) {
  if (piece.unlockType == UnlockType::Mission) {
    for (const NormalMissionInfo& mission : Defines().normalMissionTable) {
      const bool unlocks = mission.rewardType == RewardType::FurnitureUnlock ||
                           mission.rewardType == RewardType::FurnitureUnlockAndGet;
      // The first mission in table order that unlocks the piece is named; if none does, the
      // general text for the unlock type below is used.
      if (unlocks && mission.rewardId == piece.id)
        return Localize("locked_p_cond_mission_named", Localize(mission.nameKey, mission.value));
    }
  }
  return UnlockTypeExtensions::GetUnlockCondText(piece.unlockType, piece.unlockValue);
}

}  // namespace

void ShopFurnitureInnerPanelUI::OnCreated() {
  const Widget cell = Widget("cell").Add<FurShopCellUI>();
  Box({Column({Widget("shopKinds").Add<FurnitureTypeToggleGroup>().Bind(_subToggleGroup),
               RecyclingGrid("shopFurnitureList", cell, Columns, ShopCellUI::Size, 4)
                   .Grow()
                   .Bind(_scroll)
                   .Bind(_grid)})
           .Spacing(12)
           .Fill()})
      .Fill()
      .Become(node());
  _subToggleGroup->Setup();
  for (const auto& toggle : _subToggleGroup->toggles)
    toggle->SetCallback([this](FurnitureType) { UpdateAllCellUI(); });
}

void ShopFurnitureInnerPanelUI::OnActivate() {
  // The offset is read before the refill and set again after it, so the page keeps its place
  // whatever the refill does to the scroll.
  const float offset = ignoreLastPos ? 0 : _scroll->offset();
  UpdateAllCellUI();
  _scroll->JumpTo(offset);
}

void ShopFurnitureInnerPanelUI::UpdateAllCellUI() {
  // The list is replaced before the grid is set up, since the count and the indices given to
  // OnItemUpdate both refer to it.
  _currentTargets =
      ShopRules::ListFurniture(_subToggleGroup->activeToggle()->furnitureType, Mgr::Save().flag());
  _grid->Setup(static_cast<int>(_currentTargets.size()),
               [this](int index, Node& cell) { OnItemUpdate(index, *cell.Get<FurShopCellUI>()); });
}

Handle<UIButton> ShopFurnitureInnerPanelUI::FirstCellButton() {
  if (_currentTargets.empty()) return nullptr;
  // Cells carry the name of the piece they show at the moment, so the list goes to its top and is
  // refreshed before the first piece is looked up by name.
  _scroll->JumpTo(0);
  _grid->UpdateUI();
  const Handle<Node> cell = _grid->node().Find(fmt::format("shopFurniture{}", _currentTargets.front()->id));
  return cell ? cell->GetInChildren<UIButton>() : nullptr;
}

void ShopFurnitureInnerPanelUI::OnItemUpdate(int index, FurShopCellUI& cell) {
  if (index < 0 || index >= std::ssize(_currentTargets)) return cell.node().SetActive(false);
  const FurnitureInfo& piece = *_currentTargets[index];
  const int owned = Mgr::Save().item().sizeOfFurniture.Get(piece.id);
  const bool isUnlocked = Mgr::Save().flag().CanBuyFurniture(piece.id);

  cell.node().name = fmt::format("shopFurniture{}", piece.id);
  UpdateCellUI(cell, MakeFurnitureOffer(ShopItemType::Furniture, piece), owned >= piece.maxSize);
  // This must follow UpdateCellUI, which sets a purchase limit of its own. With a maxSize of 5,
  // owning 2 shows 2 against 5, owning none passes -1 and shows nothing, and owning 5 has also
  // marked the cell sold out above.
  cell.UpdatePurchaseLimit(owned > 0 ? piece.maxSize : -1, owned);
  cell.UpdateIconUI(piece, isUnlocked);
  if (!isUnlocked) cell.UpdateLocked(piece.unlockCondText());
}

void ShopFurnitureInnerPanelUI::OnCellClicked(const ShopItem& item) {
  if (Mgr::Save().flag().CanBuyFurniture(item.rewardId)) return ShopInnerPanelUI::OnCellClicked(item);
  const FurnitureInfo& piece = *Defines().furniture.GetInfo(item.rewardId);
  const Handle<NotificationPopup> notice = main->popupManager->AddStack<NotificationPopup>();
  notice->Setup(Localize("menu_shop_fur_locked_p_header"), LockedNotice(piece));
  notice->SetImage("icon/lock");
}

void ShopFurnitureInnerPanelUI::OnBoughtEnd(const ShopItem&) {
  // Only the cells are refreshed; _currentTargets is not listed again, so the pieces keep their
  // order after a purchase.
  _grid->UpdateUI();
}
