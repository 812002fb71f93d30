/*
 * Declares a shop page that holds its cells in handles, so the update methods can reach the same
 * cells again.
 */
#pragma once

#include "core/save/data/CachedData.h"
#include "store/shop/ShopInnerPanelUI.h"

/// The day's gifts, the lasting upgrades, the boosts and the things that help at mealtimes.
class ShopItemInnerPanelUI : public ShopInnerPanelUI {
public:
  void UpdateAllCellUI() override;

  void OnCreated() override;

private:
  kit::Widgets GiftCells();
  kit::Widgets UpgradeCells();
  kit::Widgets ConsumeCells(std::initializer_list<int> shopIds, kit::Widgets first = {});
  void UpdateAllDailyItemCellUI();
  void UpdatePassiveUI();

  void OnCellClicked(const ShopItem& item) override;
  void OnBoughtEnd(const ShopItem& item) override;
  Routine<> OnForceGradBough();

  std::array<Handle<ShopCellUI>, CachedData::DailySlotCount> _dailyItemCells;
  Handle<ShopCellUI> _cakeCell;
  std::map<int, Handle<ShopCellUI>> _consumeCells;
  // A type can have a row for each level, as ShopRules::NextUpgrade looks them up, so the key is
  // the type and not a shop id.
  std::map<ShopItemType, Handle<ShopCellUI>> _passiveCells;
};
