#pragma once

#include "ui/menu/ToggleMenuPanelBaseUI.h"

class ShopMainToggleUI;
class ShopPackInnerPanelUI;

enum class ShopTab { Pack, Item, Currency, Furniture };

/// The shop: a stall with a page behind each tab.
class ShopMenuPanelUI : public ToggleMenuPanelBaseUI {
public:
  /// Shows that page, now or when the shop next opens.
  void SelectTab(ShopTab tab);
  ShopMainToggleUI& tabAt(ShopTab tab) const;
  Handle<InnerPanelBaseUI> currentInnerPanel() const { return innerPanels.at(currentMainIndex); }
  /// Null until the shop has first opened.
  ShopPackInnerPanelUI* packInnerPanelUI() const;

  void CheckUnlock();
  void OnDateChanged();

  void OnCreated() override;
  void OnActivate() override;

private:
  std::array<Handle<ShopMainToggleUI>, 4> _mainShopToggles;
};
