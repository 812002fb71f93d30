/*
 * Fills the page of packs: three groups of banners, the daily packs and the valuable packs.
 * OnCreated makes a fixed number of banners and cells once, and the update methods then only
 * refill, show or hide them. Each update reads the save and the tables afresh, so it can run at
 * any time after creation. A purchase ends in OnBoughtEnd, which refills the whole page.
 */
#include "store/shop/ShopPackInnerPanelUI.h"

#include "core/types/ServerClock.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "store/ads/AdManager.h"
#include "store/ads/BannerAdBase.h"
#include "store/shop/ShopRules.h"
#include "ui/canvas/UICanvas.h"
#include "ui/event/EventButtonArea.h"
#include "ui/menu/MainMenu.h"

using namespace kit;

namespace {

// Looks through the contents of the pack, not at the row's own reward, and one candy reward among
// several is enough.
bool HasCandy(const IAPShopItem& item) {
  const auto rewards = Defines().packContentTable.GetRewards(item.shopId);
  return std::ranges::any_of(
      rewards, [](const QorvReward& reward) { return reward.rewardType() == RewardType::Candy; });
}

}  // namespace

void ShopPackInnerPanelUI::OnCreated() {
  Widgets daily, valuable;
  for (size_t i = 0; i < _dailyCells.size(); ++i) daily.push_back(CellFor(DailyPackIds[i], _dailyCells[i]));
  for (size_t i = 0; i < _valuableCells.size(); ++i)
    valuable.push_back(Widget(fmt::format("valuable{}", i)).Add<ShopCellUI>().Bind(_valuableCells[i]));
  BuildShelves("shopPackList", {GroupOf(_limited, "shop_shelf_limited", "icon/star", "limited"),
                                GroupOf(_reprint, "shop_shelf_reprint", "icon/pack", "reprint"),
                                GroupOf(_permanent, "shop_shelf_permanent", "icon/crown", "permanent"),
                                Shelf("shop_shelf_daily_packs", "icon/gift", daily),
                                Shelf("shop_shelf_valuable", "icon/gems", valuable).Bind(_valuableHeader)});
}

Widget ShopPackInnerPanelUI::GroupOf(Group& group, std::string_view titleKey, Sprite icon,
                                     std::string_view name) {
  Widgets banners;
  for (size_t i = 0; i < group.banners.size(); ++i)
    banners.push_back(Widget(fmt::format("{}Banner{}", name, i))
                          .Add<ShopBannerUI>()
                          .Bind(group.banners[i])
                          .Size(ShopBannerUI::Size.x, ShopBannerUI::Size.y));
  const Widget sign = Row({Divider().Grow(), Icon(std::move(icon), 60),
                           Label(Localize(titleKey)).Heavy().OneLine(), Divider().Grow()})
                          .Spacing(14);
  // The header handle is bound to the whole column, sign and banners together, so switching it off
  // leaves no empty sign on the shelf.
  return Column({sign, Column(banners).Spacing(20)}).Spacing(12).Bind(group.header);
}

void ShopPackInnerPanelUI::OnActivate() {
  // Filled before the position is restored, since filling shows and hides banners and cells and so
  // can change the length of the list.
  UpdateAllCellUI();
  RestoreShelfPos();
}

void ShopPackInnerPanelUI::UpdateAllCellUI() {
  SetBanners();
  UpdateDailyCells();
  UpdateValuebleCellUI();
}

// Sorts the packs on hold into the three groups. The order of the tests matters: a permanent pack
// is taken before the candy test, so it stays here even if it holds candy, while a limited or
// returning one with candy is left to the event square. Each pack that is passed over logs its
// reason.
void ShopPackInnerPanelUI::SetBanners() {
  const ItemData& bought = Mgr::Save().item();
  std::vector<const IAPShopItem*> limited, reprint, permanent;
  for (const ShopHoldInfo& hold : Defines().shopHoldInfoTable.GetHolding()) {
    const IAPShopItem* row = Defines().iapShopItemTable.Find(hold.shopId);
    // The schedule comes from the service, and may name a row that this game does not have.
    if (!row) {
      Log::Info("pack {}: no such paid row", hold.shopId);
    } else if (row->bannerNumber == -1) {
      Log::Info("pack {}: not a banner", hold.shopId);
    } else if (bought.IsShopItemBought(row->shopId)) {
      Log::Info("pack {}: bought", hold.shopId);
    } else if (row->isPermanent) {
      permanent.push_back(row);
    } else if (HasCandy(*row) || row->isEventPack()) {
      Log::Info("pack {}: sold on the event square", hold.shopId);
    } else {
      (hold.isNew ? limited : reprint).push_back(row);
    }
  }
  ShowGroup(_limited, limited);
  ShowGroup(_reprint, reprint);
  ShowGroup(_permanent, permanent);
}

// Shows the first items in the group's banners and hides the banners left over. With two items,
// banners 0 and 1 are set up and banner 2 is hidden; with five, the first three are shown. An
// empty list hides the sign as well.
void ShopPackInnerPanelUI::ShowGroup(Group& group, const std::vector<const IAPShopItem*>& items) {
  group.header->SetActive(!items.empty());
  for (size_t i = 0; i < group.banners.size(); ++i) {
    ShopBannerUI& banner = *group.banners[i];
    banner.node().SetActive(i < items.size());
    if (i >= items.size()) continue;
    const IAPShopItem& item = *items[i];
    banner.Setup(item);
    // Captures a copy of the row, so a later press does not depend on the list that was passed in.
    banner.onPressed = [this, item] { OnCellClicked(item); };
    // SetBanners has already dropped the bought packs, so whatever arrives here is still for sale.
    banner.UpdateSoldOut(false);
  }
}

void ShopPackInnerPanelUI::UpdateDailyCells() {
  const ItemData& bought = Mgr::Save().item();
  for (size_t i = 0; i < _dailyCells.size(); ++i) {
    const int shopId = DailyPackIds[i];
    // A bought daily pack keeps its cell, unlike a bought banner or valuable pack, which leaves
    // the page. Only the first cell asks for a badge.
    UpdateCellUI(*_dailyCells[i], ShopRules::RowOf(shopId), bought.IsShopItemBought(shopId),
                 /*setBadge=*/i == 0);
  }
}

void ShopPackInnerPanelUI::UpdateValuebleCellUI() {
  const ItemData& bought = Mgr::Save().item();
  const DateTime now = ServerClock::Now();
  // Counts filled cells rather than rows, so skipped rows leave no gaps. If the first of three
  // rows is bought, the second goes to cell 0 and the third to cell 1.
  size_t shown = 0;
  for (const IAPShopItem* row : Defines().iapShopItemTable.GetValuableItem()) {
    if (bought.IsShopItemBought(row->shopId)) continue;
    if (row->itemType == ShopItemType::LimitedPack) {
      // A limited pack also needs a hold that covers the present server time; the other types are
      // shown whatever the schedule says.
      const ShopHoldInfo* hold = Defines().shopHoldInfoTable.Find(row->shopId);
      if (!hold || !hold->IsHeldAt(now)) continue;
    }
    // More rows than cells: the rest wait for a free cell.
    if (shown == _valuableCells.size()) break;
    ShopCellUI& cell = *_valuableCells[shown++];
    cell.node().SetActive(true);
    UpdateCellUI(cell, *row, false);
  }
  // Cells filled by an earlier update would otherwise stay in view with packs that are no longer
  // offered.
  for (size_t i = shown; i < _valuableCells.size(); ++i) _valuableCells[i]->node().SetActive(false);
  _valuableHeader->SetActive(shown > 0);
}

void ShopPackInnerPanelUI::OnBoughtEnd(const ShopItem& item) {
  main->menuUI().CheckShopBadge();
  // The whole page, because a bought pack leaves its group and may free a cell for a valuable pack
  // that was waiting.
  UpdateAllCellUI();
  if (item.shopId == 213 && Mgr::Ad().banner) Mgr::Ad().banner->DestroyAd();
  main->ui->eventButtonArea->View().CheckPackIconBought();
}
