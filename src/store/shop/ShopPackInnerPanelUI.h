#pragma once

#include "store/shop/ShopBannerUI.h"
#include "store/shop/ShopInnerPanelUI.h"

/// The packs: banners of those on sale now, new ones first, then those back again and those always
/// here; the three daily packs; and the good-value packs.
class ShopPackInnerPanelUI : public ShopInnerPanelUI {
public:
  static constexpr int BannersPerGroup = 3, ValuableCells = 6;
  static constexpr int DailyPackIds[] = {200, 201, 202};

  void UpdateAllCellUI() override;
  /// Also when a new day comes, and when the daily gem pack has been bought.
  void SetBanners();
  void SetDailyFreePackBadge(bool isOn) { _dailyCells[0]->SetBadge(isOn); }

  void OnCreated() override;
  /// The store may have started since the page was last filled.
  void OnActivate() override;

protected:
  void OnBoughtEnd(const ShopItem& item) override;

private:
  struct Group {
    Handle<Node> header;
    std::array<Handle<ShopBannerUI>, BannersPerGroup> banners;
  };

  kit::Widget GroupOf(Group& group, std::string_view titleKey, Sprite icon, std::string_view name);
  void ShowGroup(Group& group, const std::vector<const IAPShopItem*>& items);
  void UpdateDailyCells();
  void UpdateValuebleCellUI();

  Group _limited, _reprint, _permanent;
  std::array<Handle<ShopCellUI>, 3> _dailyCells;
  std::array<Handle<ShopCellUI>, ValuableCells> _valuableCells;
  Handle<Node> _valuableHeader;
};
