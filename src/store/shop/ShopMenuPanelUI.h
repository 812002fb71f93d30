#pragma once

#include "ui/menu/ToggleMenuPanelBaseUI.h"

class ShopMainToggleUI;

// TODO(purchases): the pack tab, with its page and its banners.
enum class ShopTab { Furniture, Item, Currency };

/// The shop: a stall with a page behind each tab.
class ShopMenuPanelUI : public ToggleMenuPanelBaseUI {
public:
  /// Shows that page, now or when the shop next opens.
  void SelectTab(ShopTab tab);
  ShopMainToggleUI& tabAt(ShopTab tab) const;
  Handle<InnerPanelBaseUI> currentInnerPanel() const { return innerPanels.at(currentMainIndex); }

  void CheckUnlock();
  void OnDateChanged();

  void OnCreated() override;
  void OnActivate() override;

private:
  std::array<Handle<ShopMainToggleUI>, 3> _mainShopToggles;
};
