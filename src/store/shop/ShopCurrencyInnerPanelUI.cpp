#include "store/shop/ShopCurrencyInnerPanelUI.h"

#include "flow/Mgr.h"
#include "store/shop/ShopRules.h"

void ShopCurrencyInnerPanelUI::OnCreated() {
  kit::Widgets coinPacks;
  for (const int shopId : {230, 231, 232}) coinPacks.push_back(CellFor(shopId, _coinCells[shopId]));
  // TODO(purchases): a shelf of the six gem packs, with their sale.
  BuildShelves("shopCurrencyList", {Shelf("shop_shelf_ads", "icon/ad",
                                          {AdCellFor(ShopRules::AdGemsId), AdCellFor(ShopRules::AdCoinsId)}),
                                    Shelf("shop_shelf_exchange", "icon/coins", coinPacks)});
}

void ShopCurrencyInnerPanelUI::UpdateAllCellUI() {
  UpdateAdsCellUI();
  for (const auto& [shopId, cell] : _coinCells) {
    const ShopItem& pack = ShopRules::RowOf(shopId);
    cell->UpdateAnnotationText(ShopRules::BonusPercent(pack));
    cell->UpdateNumberText(pack.value);
    UpdateCellUI(*cell, pack, Mgr::Save().item().IsShopItemBought(shopId));
  }
}
