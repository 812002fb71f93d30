/*
 * Tests how the menu holder switches panels, how a tabbed panel remembers its page, and which
 * badge a menu button shows. The fixture adds one tabbed and one plain panel to a holder, and
 * SwitchMenu opens them by index.
 */
#include "ui/HudTest.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/ToggleMenuPanelBaseUI.h"

namespace {

struct Page : InnerPanelBaseUI {
  int activations = 0;
  void OnActivate() override { ++activations; }
};

struct TabbedPanel : ToggleMenuPanelBaseUI {
  void OnCreated() override {
    node().Add<ToggleGroup>();
    // Tab and page belong together by position, so both lists have to grow in the same step.
    for (int i = 0; i < 3; ++i) {
      mainToggles.push_back(kit::Tab("tab", "").Build(node()).Get<PressToggle>());
      innerPanels.emplace_back(node().AddChild("page").Add<Page>());
    }
  }
};

class MenuPanelTest : public HudTest {
protected:
  // The members below are initialised before this body runs, so both panels are already added when
  // Setup is called.
  MenuPanelTest() { holder.Setup(); }

  MenuPanelUI& holder = scene.AddChild("holder").Add<MenuPanelUI>();
  TabbedPanel& tabbed = holder.AddPanel<TabbedPanel>(MenuIndex::Shop, "tabbed");
  EachMenuPanelUI& plain = holder.AddPanel<EachMenuPanelUI>(MenuIndex::Mission, "plain");
};

}  // namespace

TEST_F(MenuPanelTest, OnePanelIsOpenAndOneReopenedOnItsWayDownStays) {
  holder.SwitchMenu(MenuIndex::Shop);
  Seconds(0.4f);
  holder.SwitchMenu(MenuIndex::Mission);
  Seconds(0.1f);
  // After 0.1 s the Shop panel is still on its way down. The end of that movement must not switch
  // off the panel just reopened.
  holder.SwitchMenu(MenuIndex::Shop);
  Seconds(0.4f);
  EXPECT_TRUE(tabbed.node().isActive());
  EXPECT_EQ(tabbed.node().anchoredPosition().y, tabbed.menuHeight);
  EXPECT_FALSE(plain.node().isActive());
  // A plain panel sits at this index, so asking for it as a TabbedPanel gives an empty handle.
  EXPECT_FALSE(holder.PanelAt<TabbedPanel>(MenuIndex::Mission));
}

TEST_F(MenuPanelTest, TabsAreWiredOnceAndRememberedUnlessToldOtherwise) {
  holder.SwitchMenu(MenuIndex::Shop);
  tabbed.mainToggles[2]->SetOn(true);
  // A tab wired twice would make this 2.
  EXPECT_EQ(tabbed.innerPanels[2].As<Page>()->activations, 1);
  // First the page chosen before, 2, comes back; with ignoreLastIndex set, the panel opens on page
  // 0.
  for (const auto [ignoreLast, page] : {std::pair(false, 2), std::pair(true, 0)}) {
    holder.Hide();
    tabbed.ignoreLastIndex = ignoreLast;
    holder.SwitchMenu(MenuIndex::Shop);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(tabbed.innerPanels[i]->node().isActive(), i == page);
      EXPECT_EQ(tabbed.mainToggles[i]->isOn(), i == page);
    }
  }
}

TEST_F(MenuPanelTest, TheExclamationBadgeComesBeforeTheAdBadge) {
  auto& button = scene.AddChild("shop").Add<BottomMenuButtonUI>(
      BottomMenuButtonUI::Look{"Shop", "icon/shop", Theme::Mint});
  // Both badges are wanted at once, and the ad badge appears when the exclamation is taken away.
  button.SetExclamationBadge(true);
  button.SetAdBadge(true);
  EXPECT_TRUE(Shows(button.node(), "hud/exclamation"));
  button.SetExclamationBadge(false);
  EXPECT_TRUE(Shows(button.node(), "icon/ad"));
  button.SetAdBadge(false);
  EXPECT_FALSE(Shows(button.node(), "icon/ad") || Shows(button.node(), "hud/exclamation"));
}
