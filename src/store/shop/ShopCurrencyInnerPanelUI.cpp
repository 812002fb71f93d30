/*
 * Lays out the currency page as three shelves, for videos, gem packs and coin packs, and fills
 * them from the tables. OnCreated binds one cell per coin row but binds gem cells by place,
 * because UpdateAllCellUI decides at each refill whether those places show the sale rows or the
 * usual ones. The cells' common parts go through the base class's UpdateCellUI.
 */
#include "store/shop/ShopCurrencyInnerPanelUI.h"

#include "core/types/ServerClock.h"
#include "flow/Mgr.h"
#include "store/iap/QorvIAPManager.h"
#include "store/shop/ShopRules.h"

void ShopCurrencyInnerPanelUI::OnCreated() {
  kit::Widgets coinPacks, gemPacks;
  // Indexing the map creates the entry that the widget binds to; a std::map keeps its entries in
  // place while later ones are added.
  for (const int shopId : {230, 231, 232}) coinPacks.push_back(CellFor(shopId, _coinCells[shopId]));
  // Named by their place, since the sale puts other rows in them.
  for (size_t place = 0; place < _gemCells.size(); ++place)
    gemPacks.push_back(
        kit::Widget(fmt::format("gemPack{}", place)).Add<ShopCoinCellUI>().Bind(_gemCells[place]));
  BuildShelves("shopCurrencyList", {Shelf("shop_shelf_ads", "icon/ad",
                                          {AdCellFor(ShopRules::AdGemsId), AdCellFor(ShopRules::AdCoinsId)}),
                                    Shelf("shop_shelf_gems", "icon/gems", gemPacks),
                                    Shelf("shop_shelf_exchange", "icon/coins", coinPacks)});
}

void ShopCurrencyInnerPanelUI::UpdateAllCellUI() {
  UpdateAdsCellUI();
  for (const auto& [shopId, cell] : _coinCells) {
    const ShopItem& pack = ShopRules::RowOf(shopId);
    cell->UpdateAnnotationText(ShopRules::BonusPercent(pack));
    cell->SetActiveSaleText(false);
    cell->UpdateNumberText(pack.value);
    UpdateCellUI(*cell, pack, Mgr::Save().item().IsShopItemBought(shopId));
  }
  const bool isSale = ShopRules::IsGemSale(ServerClock::Now());
  // Both sets of gem rows must have consecutive ids in the same order, as place 2 shows firstId +
  // 2 in either case.
  const int firstId = isSale ? ShopRules::SaleGemPackId : ShopRules::GemPackId;
  for (int place = 0; place < ShopRules::GemPackCount; ++place)
    UpdateGemCellUI(*_gemCells[place], firstId + place, isSale);
}

void ShopCurrencyInnerPanelUI::UpdateGemCellUI(ShopCoinCellUI& cell, int shopItemId, bool isSale) {
  const IAPShopItem* row = Defines().iapShopItemTable.Find(shopItemId);
  // A place whose id has no row in the table is hidden instead of filled.
  if (!row) return cell.node().SetActive(false);
  cell.UpdateAnnotationText(ShopRules::GemBonusPercent(*row));
  cell.SetActiveSaleText(isSale);
  cell.UpdateNumberText(row->value);
  UpdateCellUI(cell, *row, Mgr::Save().item().IsShopItemBought(shopItemId));
}
