/*
 * Builds the shop's four tabs and their pages, and decides which tabs are open. The Tabs table,
 * the toggles, innerPanels and ShopTab share one order, so an index from any of them fits the
 * rest; a new tab has to be added to all of them at the same place. Locks are read from the save's
 * flags again at every activation.
 */
#include "store/shop/ShopMenuPanelUI.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/unlock/UnlockManager.h"
#include "store/shop/ShopCurrencyInnerPanelUI.h"
#include "store/shop/ShopFurnitureInnerPanelUI.h"
#include "store/shop/ShopItemInnerPanelUI.h"
#include "store/shop/ShopMainToggleUI.h"
#include "store/shop/ShopPackInnerPanelUI.h"
#include "store/shop/ShopRules.h"

using namespace kit;

namespace {

struct TabEntry {
  const char *name, *labelKey, *icon;
  // Empty for a tab that is open from the start.
  std::optional<FlagType> unlockedFlag;

  bool isUnlocked() const { return !unlockedFlag || Mgr::Save().flag().IsFlagOn(*unlockedFlag); }
};

// In the order of ShopTab.
constexpr TabEntry Tabs[] = {
    {"shopPackTab", "pack", "icon/pack", FlagType::UnlockedPack},
    {"shopItemTab", "item", "icon/gift", FlagType::UnlockedItem},
    {"shopCurrencyTab", "currency", "icon/gem", FlagType::UnlockedPack},
    {"shopFurnitureTab", "furniture", "icon/furniture", std::nullopt},
};

}  // namespace

void ShopMenuPanelUI::OnCreated() {
  menuHeight = 1290;
  Widgets tabs;
  // The size is read before the push, so the first tab binds to slot 0 and the last to slot 3.
  for (const TabEntry& tab : Tabs)
    tabs.push_back(
        Widget(tab.name).Add<ShopMainToggleUI>(Sprite(tab.icon)).Bind(_mainShopToggles[tabs.size()]));
  // Sized before the pages are described, since Bind takes the elements 0 to 3 by name below.
  innerPanels.resize(tabs.size());
  const Widget pages = Box({Box().Add<ShopPackInnerPanelUI>().Bind(innerPanels[0]),
                            Box().Add<ShopItemInnerPanelUI>().Bind(innerPanels[1]),
                            Box().Add<ShopCurrencyInnerPanelUI>().Bind(innerPanels[2]),
                            Box().Add<ShopFurnitureInnerPanelUI>().Bind(innerPanels[3])});
  const Widget awning =
      Image("shop/awning").Edit<UIImage>([](UIImage& image) { image.preserveAspect = false; });
  Frame({Gap(48), Row(tabs).Spacing(10).Add<ToggleGroup>(), pages.Grow()})
      .Holding({awning.AlongTop(-24, 2)})
      .Become(node());
  // Has to follow Become: tab->toggle is bound in the tab's own OnCreated.
  for (const Handle<ShopMainToggleUI>& tab : _mainShopToggles) {
    mainToggles.push_back(tab->toggle);
    tab->onLockedPressed = [] {
      Scenes::Find<Main>()->unlockManager->ShowCondPopup(MenuUnlockType::ItemAndPack);
    };
  }
}

void ShopMenuPanelUI::OnActivate() {
  // The remembered tab may be locked. Furniture has no flag, so it can always take its place, and
  // the change comes first so that the base class starts from an open tab.
  if (!Tabs[currentMainIndex].isUnlocked()) currentMainIndex = static_cast<int>(ShopTab::Furniture);
  ToggleMenuPanelBaseUI::OnActivate();
  CheckUnlock();
}

void ShopMenuPanelUI::SelectTab(ShopTab tab) {
  mainToggles.at(static_cast<int>(tab))->SetOn(true);
}

ShopMainToggleUI& ShopMenuPanelUI::tabAt(ShopTab tab) const {
  return *_mainShopToggles.at(static_cast<int>(tab));
}

void ShopMenuPanelUI::CheckUnlock() {
  for (size_t i = 0; i < _mainShopToggles.size(); ++i)
    _mainShopToggles[i]->UpdateUI(Tabs[i].isUnlocked(), Localize(Tabs[i].labelKey));
}

ShopPackInnerPanelUI* ShopMenuPanelUI::packInnerPanelUI() const {
  const Handle<InnerPanelBaseUI> page = innerPanels.at(static_cast<int>(ShopTab::Pack));
  return page ? dynamic_cast<ShopPackInnerPanelUI*>(page.get()) : nullptr;
}

// A hidden shop gets only new banners here; the daily and valuable cells wait for the next
// OnActivate. A shop in view is activated again at once, which also reads the locks afresh.
void ShopMenuPanelUI::OnDateChanged() {
  ShopPackInnerPanelUI* packs = packInnerPanelUI();
  if (!packs) return Log::Error("packInnerPanelUI が null です。");
  if (!Mgr::Save().item().IsShopItemBought(ShopRules::DailyGemPackId)) packs->SetBanners();
  if (node().isActive()) OnActivate();
}
