#pragma once

#include "store/shop/ShopInnerPanelUI.h"

class FurnitureTypeToggleGroup;
class InfiniteScrollGrid;

/// The catalogue of furniture, by kind: first what can be bought, then what later ranks will bring.
class ShopFurnitureInnerPanelUI : public ShopInnerPanelUI {
public:
  void UpdateAllCellUI() override;
  /// The press of the cell that shows the first piece on the list, scrolled into view; none for an empty
  /// list.
  Handle<UIButton> FirstCellButton();

  void OnCreated() override;
  void OnActivate() override;

private:
  void OnItemUpdate(int index, FurShopCellUI& cell);
  void OnCellClicked(const ShopItem& item) override;
  void OnBoughtEnd(const ShopItem& item) override;

  Handle<FurnitureTypeToggleGroup> _subToggleGroup;
  Handle<ScrollView> _scroll;
  Handle<InfiniteScrollGrid> _grid;
  std::vector<const FurnitureInfo*> _currentTargets;
};
