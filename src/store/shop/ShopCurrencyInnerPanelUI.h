#pragma once

#include "store/shop/ShopInnerPanelUI.h"

/// Gems and coins for a video, and coins for gems.
class ShopCurrencyInnerPanelUI : public ShopInnerPanelUI {
public:
  void UpdateAllCellUI() override;

  void OnCreated() override;

private:
  std::map<int, Handle<ShopCoinCellUI>> _coinCells;
};
