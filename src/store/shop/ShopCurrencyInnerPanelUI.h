#pragma once

#include "store/shop/ShopInnerPanelUI.h"
#include "store/shop/ShopRules.h"

/// Gems and coins for a video, coins for gems, and gems for money.
class ShopCurrencyInnerPanelUI : public ShopInnerPanelUI {
public:
  void UpdateAllCellUI() override;

  void OnCreated() override;
  /// The store may have started since: its prices are filled anew.

private:
  void UpdateGemCellUI(ShopCoinCellUI& cell, int shopItemId, bool isSale);

  std::map<int, Handle<ShopCoinCellUI>> _coinCells;
  std::array<Handle<ShopCoinCellUI>, ShopRules::GemPackCount> _gemCells;
};
