/*
 * Builds a panel with two tabs, room and box, and keeps its plus buttons and counts in step with
 * the save. OnCreated fills one Side per tab through handles bound in the widget tree, and the
 * other methods work on those handles, so they need it to have run first. A plus press goes
 * through OfferUpgrade to the shop handler, whose callback ends in OnBoughtEnd, and that refreshes
 * buttons and pages together.
 */
#include "pet/list/ListMenuPanelUI.h"

#include "flow/Mgr.h"
#include "store/shop/ShopItemClickHandler.h"
#include "ui/menu/PlusButton.h"

using namespace kit;

void ListMenuPanelUI::OnCreated() {
  menuHeight = 1120;  // Three rows of pals.
  const Widget tabs = Row({TabFor(_room, "room", "icon/home", "menu_list_room"),
                           TabFor(_box, "box", "icon/box", "menu_list_box")});
  const Widget pages = Box({Box().Add<ListInnerPanelUI>(true).Bind(_room.page),
                            Box().Add<ListInnerPanelUI>(false).Bind(_box.page)});
  Frame({tabs.Add<ToggleGroup>(), pages.Backed(Theme::Cream, 40).Grow()}).Become(node());
  // Room comes before box in both lists, so one index means the same side in mainToggles and
  // innerPanels. Each page also gets its own tab's size card, which is how a page can update a
  // count that sits outside it.
  for (const Side* side : {&_room, &_box}) {
    side->page->sizeUI = side->size;
    side->page->otherPanel = side == &_room ? _box.page : _room.page;
    mainToggles.push_back(side->tab);
    innerPanels.push_back(side->page);
  }
  // The room starts selected, without the toggle's event, so no listener reacts while the panel is
  // still being wired.
  _room.tab->SetOnWithoutEvent(true);
  _room.plus->SetOnclick([this] { OnBigRoomAddPlusButtonClicked(); });
  _box.plus->SetOnclick([this] { OnBoxAddPlusButtonClicked(); });
}

Widget ListMenuPanelUI::TabFor(Side& side, std::string name, Sprite icon, std::string_view labelKey) {
  const Widget plus = Widget(name + "Plus").Add<PlusButton>().Bind(side.plus);
  const Widget size = Box().Add<ListSizeCardUI>().Bind(side.size);
  return TabOf(name + "Tab",
               {Icon(std::move(icon), 60), Label(Localize(labelKey), 38).Heavy(), Gap(4), size, plus})
      .Height(112)
      .Grow()
      .Bind(side.tab);
}

bool ListMenuPanelUI::Setup() {
  const bool isFirst = ToggleMenuPanelBaseUI::Setup();
  CheckPlusButton();
  return isFirst;
}

// Both tabs show their count, whichever is open.
void ListMenuPanelUI::OnActivate() {
  ToggleMenuPanelBaseUI::OnActivate();
  UpdateUI();
}

void ListMenuPanelUI::UpdateUI() {
  _room.page->UpdateUI();
  _box.page->UpdateUI();
}

void ListMenuPanelUI::CheckPlusButton() {
  const ShopData& shop = Mgr::Save().play().shop;
  // At one level below the cap the button still shows; on reaching the cap it goes.
  _room.plus->SetActive(shop.levelOfBigRoom < ShopData::MaxBigRoom);
  _box.plus->SetActive(shop.levelOfBox < ShopData::MaxBox);
}

void ListMenuPanelUI::OnBigRoomAddPlusButtonClicked() {
  OfferUpgrade(ShopItemType::BigRoom);
}

void ListMenuPanelUI::OnBoxAddPlusButtonClicked() {
  OfferUpgrade(ShopItemType::IncreaseBox);
}

void ListMenuPanelUI::OfferUpgrade(ShopItemType type) {
  // The bought item is ignored, because either upgrade calls for the same refresh.
  ShopItemClickHandler::OfferUpgrade(type, main(), [this](const ShopItem&) { OnBoughtEnd(); });
}

void ListMenuPanelUI::OnBoughtEnd() {
  CheckPlusButton();
  UpdateUI();
}
