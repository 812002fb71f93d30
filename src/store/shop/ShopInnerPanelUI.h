#pragma once

#include <map>

#include "core/util/SecsTimer.h"
#include "store/shop/QorvPurchaseManager.h"
#include "store/shop/ShopCellUI.h"
#include "ui/menu/ToggleMenuPanelBaseUI.h"

/// A page of the shop. It fills its cells anew whenever it is shown and after every purchase, so that none
/// offers what has been bought elsewhere.
class ShopInnerPanelUI : public InnerPanelBaseUI, public SecsTimeReceiver {
public:
  virtual void UpdateAllCellUI() = 0;

  void Setup(Main& controller) override;
  /// Refills the cells and comes back to where the page was left (or its top, with `ignoreLastPos`).
  void OnActivate() override;
  void OnDeactivate() override;
  void OnSecsUpdate() override { UpdateAdsCellUI(); }

protected:
  static constexpr int Columns = 3;

  /// Builds the page as shelves that scroll.
  void BuildShelves(std::string name, kit::Widgets shelves);
  static kit::Widget Shelf(std::string_view titleKey, Sprite icon, kit::Widgets cells);
  /// A cell for that row, named "shop<id>".
  template <class Cell>
  static kit::Widget CellFor(int shopId, Handle<Cell>& cell) {
    return kit::Widget(fmt::format("shop{}", shopId)).template Add<Cell>().Bind(cell);
  }
  /// The same for a row that is paid for with a video; UpdateAdsCellUI fills it.
  kit::Widget AdCellFor(int shopId) { return CellFor(shopId, _adCells[shopId]); }

  void UpdateCellUI(ShopCellUI& cell, const ShopItem& item, bool isSoldout, bool setBadge = false);
  void UpdateAdsCellUI();

  virtual void OnCellClicked(const ShopItem& item);
  virtual void OnBoughtEnd(const ShopItem&) { UpdateAllCellUI(); }

  /// Back to where the page was left, once its cells are filled.
  void RestoreShelfPos();

private:
  std::map<int, Handle<ShopAdCellUI>> _adCells;
  /// This page's purchases, apart from every other page's.
  Handle<QorvPurchaseManager> _purchase;
  Handle<ScrollView> _shelves;
};
