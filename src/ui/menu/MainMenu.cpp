/*
 * Builds the bottom menu from a dark backdrop, the panels, the bar of buttons and room for a
 * banner, and decides which panel is open. A press goes to OnMenuButtonPressed, which explains a
 * lock, closes the open panel or calls ShowWindow. `_currentIndex` names the open panel, or is
 * MenuIndex::None; ShowWindow and HideWindow keep it in step with the buttons, the backdrop and
 * the camera's touch. Setup must run after OnCreated and before a press, as it supplies `_main`,
 * which is used unchecked.
 */
#include "ui/menu/MainMenu.h"

#include "activities/fortune/FortuneMenuPanelUI.h"
#include "activities/lesson/TrainingMenuPanelUI.h"
#include "activities/mission/MissionMenuPanelUI.h"
#include "core/defines/HeldEvent.h"
#include "core/util/NodeExtensions.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/friends/menu/FriendMenuPanelUI.h"
#include "pet/list/ListMenuPanelUI.h"
#include "pet/unlock/UnlockManager.h"
#include "room/camera/DraggableCamera.h"
#include "room/menu/LayoutMenuPanelUI.h"
#include "store/shop/ShopMainToggleUI.h"
#include "store/shop/ShopMenuPanelUI.h"
#include "store/shop/ShopPackInnerPanelUI.h"
#include "store/shop/ShopRules.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"

using namespace kit;

namespace {

// The flag decides whether the button is unlocked; the condition is what a press on a locked one
// explains.
struct MenuEntry {
  const char *name, *labelKey, *icon;
  Color color;
  FlagType unlockedFlag;
  MenuUnlockType condition;
};

// In the order of MenuIndex. The shop opens together with the furniture.
constexpr std::array<MenuEntry, MenuIndex::Count> Menus{{
    {"menuList", "bar_list", "icon/pals", Theme::Pink, FlagType::UnlockedList, MenuUnlockType::List},
    {"menuFriends", "bar_friends", "icon/friends", Theme::Peach, FlagType::UnlockedFriend,
     MenuUnlockType::Friend},
    {"menuFurniture", "bar_furniture", "icon/furniture", Theme::Sun, FlagType::UnlockedFurniture,
     MenuUnlockType::Furniture},
    {"menuShop", "bar_shop", "icon/shop", Theme::Mint, FlagType::UnlockedShop, MenuUnlockType::Furniture},
    {"menuFortune", "fortune", "icon/fortune", Theme::Violet, FlagType::UnlockedFortune,
     MenuUnlockType::Fortune},
    {"menuMissions", "bar_missions", "icon/missions", Theme::Sky, FlagType::UnlockedMission,
     MenuUnlockType::Mission},
}};

constexpr int MostWideButtons = 3;
/// How far behind the bar's top edge a panel still shows.
constexpr float Tuck = 64;

}  // namespace

void MainMenu::OnCreated() {
  node().Add<Canvas>(CanvasOrder::Menu);
  _secsTimer = node().Add<SecsTimer>(true);
  const Widget backdrop = Veil(Theme::Ink.WithAlpha(0.3f)).Named("menuBackdrop").Blocking().Add<UIButton>();
  // The clip area starts 190 - 64 = 126 above the content's bottom and the panels' area 64 above
  // that, level with the bar's top edge, so the 64 below that edge stay visible behind the bar.
  const Widget panels =
      Box({Box().Named("panels").Add<MenuPanelUI>().Bind(menuPanelUI).Fill({.bottom = Tuck})});
  Box({backdrop.OnClick([this] { HideWindow(); }).Bind(_black).Hidden(),
       Box().Named("bannerArea").AlongBottom().Bind(_bannerRect),
       Box({panels.Clipped().Fill({.bottom = BottomMenuUI::Height - Tuck}),
            Box().Add<BottomMenuUI>().Bind(bottomMenuUI)})
           .Fill()
           .Bind(_contentRect)})
      .Become(node());
  darkenImage = bottomMenuUI->shade;
  AddPanels();
  AddButtons();
}

void MainMenu::AddPanels() {
  menuPanelUI->AddPanel<ListMenuPanelUI>(MenuIndex::List, "listPanel");
  menuPanelUI->AddPanel<FriendMenuPanelUI>(MenuIndex::Friend, "friendPanel");
  menuPanelUI->AddPanel<LayoutMenuPanelUI>(MenuIndex::Furniture, "furniturePanel");
  menuPanelUI->AddPanel<ShopMenuPanelUI>(MenuIndex::Shop, "shopPanel");
  menuPanelUI->AddPanel<FortuneMenuPanelUI>(MenuIndex::Fortune, "fortunePanel");
  menuPanelUI->AddPanel<MissionMenuPanelUI>(MenuIndex::Mission, "missionPanel");
  // This panel has no entry in Menus and so no button in the bar.
  menuPanelUI->AddPanel<TrainingMenuPanelUI>(MenuIndex::Training, "lessonPanel");
}

void MainMenu::AddButtons() {
  const auto exists = [](const Handle<EachMenuPanelUI>& panel) { return static_cast<bool>(panel); };
  // Only panels that exist count: three leave room for wide buttons, and a fourth turns them all
  // into discs.
  const bool isWide = std::ranges::count_if(menuPanelUI->panels | std::views::take(MenuIndex::Count),
                                            exists) <= MostWideButtons;
  if (!isWide) Box().Spacing(64).Align(Alignment::Start).Become(*bottomMenuUI->buttonRow);
  // A menu without a panel still gets its button, only hidden, because UpdateUI goes through
  // `buttonUIs` without a check.
  for (int i = 0; i < MenuIndex::Count; ++i) {
    const MenuEntry& menu = Menus[i];
    const BottomMenuButtonUI::Look look{Localize(menu.labelKey), menu.icon, menu.color, isWide};
    Widget(menu.name)
        .Add<BottomMenuButtonUI>(look)
        .Bind(buttonUIs[i])
        .OnClick([this, i] { OnMenuButtonPressed(i); })
        .Hidden(!exists(menuPanelUI->panels[i]))
        .Build(*bottomMenuUI->buttonRow);
  }
}

void MainMenu::Setup(Main& main) {
  _main = main;
  menuPanelUI->Setup();
  _currentIndex = MenuIndex::None;
  node().Get<Canvas>()->SetCamera(main.uiCamera);
  UpdateUI(Mgr::Save().flag());
  _secsTimer->Setup();
  _secsTimer->AddListener(*this);
}

void MainMenu::UpdateUI(const FlagData& flags) {
  CheckUnlocked(flags);
  UpdateAdBottom();
  const QorvEventInfo* event = HeldEvent::isHeld() ? HeldEvent::info() : nullptr;
  for (const int index : {MenuIndex::Shop, MenuIndex::Fortune})
    buttonUIs[index]->eventLabel->SetActive(event != nullptr);
  const Sprite usual = Menus[MenuIndex::Mission].icon;
  // Falls back to the table's icon, so that an event's sprite does not outlast the event.
  buttonUIs[MenuIndex::Mission]->SetIconSprite(event && event->hasMission ? event->missionSprite : usual);
}

void MainMenu::CheckUnlocked(const FlagData& flags) {
  for (int i = 0; i < MenuIndex::Count; ++i) buttonUIs[i]->SetUnlock(flags.IsFlagOn(Menus[i].unlockedFlag));
}

void MainMenu::UpdateAdBottom() {
  _bottomAreaHeight = BannerHeightIn(node());
  // With a banner 100 high, the content ends 100 above the bottom and the banner area is 100 high,
  // so the two meet without overlapping.
  SetBottom(*_contentRect, _bottomAreaHeight);
  _bannerRect->SetSizeDelta({_bannerRect->sizeDelta().x, _bottomAreaHeight});
}

ShopMenuPanelUI& MainMenu::shopMenuPanel() const {
  return *menuPanelUI->PanelAt<ShopMenuPanelUI>(MenuIndex::Shop);
}

FortuneMenuPanelUI& MainMenu::fortuneMenuPanel() const {
  return *menuPanelUI->PanelAt<FortuneMenuPanelUI>(MenuIndex::Fortune);
}

// Puts the same facts on the shop's button and on its tabs, so that a badge on the bar has a
// matching one inside.
void MainMenu::CheckShopBadge() {
  using namespace ShopRules;
  SaveManager& save = Mgr::Save();
  // Leaves the badges as they are until packs are unlocked.
  if (!save.flag().IsFlagOn(FlagType::UnlockedPack)) return;
  const bool hasItem = IsAdAvailable(AdItemId, save);
  const bool hasCurrency = IsAdAvailable(AdGemsId, save) || IsAdAvailable(AdCoinsId, save);
  buttonUIs[MenuIndex::Shop]->SetAdBadge(hasItem || hasCurrency);
  shopMenuPanel().tabAt(ShopTab::Item).SetAdsBadge(hasItem);
  shopMenuPanel().tabAt(ShopTab::Currency).SetAdsBadge(hasCurrency);
  // The free daily pack waits for the player until it is taken.
  const bool dailyFree = !save.item().IsShopItemBought(ShopPackInnerPanelUI::DailyPackIds[0]);
  buttonUIs[MenuIndex::Shop]->SetExclamationBadge(dailyFree);
  shopMenuPanel().tabAt(ShopTab::Pack).SetBadge(dailyFree);
  if (ShopPackInnerPanelUI* packs = shopMenuPanel().packInnerPanelUI())
    packs->SetDailyFreePackBadge(dailyFree);
}

void MainMenu::OnMenuButtonPressed(int index) {
  const StateType state = _main->stateManager->currentStateType();
  if (!buttonUIs.at(index)->isUnlocked()) {
    // A locked button explains itself only in the main state; in others the press does nothing.
    if (state == StateType::Main) _main->unlockManager->ShowCondPopup(Menus[index].condition);
  } else if (index == _currentIndex) {
    HideWindow();
  } else if (state == StateType::Main || state == StateType::Layout) {
    // A panel opens from the bar only in these two states, though the branch above closes the open
    // one in any state.
    ShowWindow(index);
  }
}

void MainMenu::ShowWindow(int index) {
  _black->node().SetActive(true);
  _main->ui->topButton->Hide();
  _main->uiVfx->StopSkillUseVFX();
  // Going from one panel to another puts the old button back first; `_currentIndex` still names it
  // here, so this comes before the new index is stored.
  if (isMenuOpen()) {
    if (_currentIndex < MenuIndex::Count) buttonUIs[_currentIndex]->OnDeactivated();
  } else {
    _main->ui->charaCard->Hide();
  }
  _currentIndex = index;
  if (index < MenuIndex::Count) buttonUIs[index]->OnActivated();
  menuPanelUI->SwitchMenu(index);
  // A drag over the menu could otherwise move the room's camera; HideWindow turns touch on again.
  _main->draggableCamera->touchEnabled = false;
}

void MainMenu::HideWindow(bool isEvent) {
  _black->node().SetActive(false);
  RestoreTopButtons();
  // With no menu open it stops here, so the state hears of no exit and the camera's touch setting
  // is not overridden.
  if (!isMenuOpen()) return;
  // Has to come before the index is cleared, as it uses the index to find the button to reset.
  OnMenuExit(isEvent);
  _currentIndex = MenuIndex::None;
  _main->draggableCamera->touchEnabled = true;
}

/// A fever or a lesson closes the menu just after hiding them, and wants them to stay hidden.
void MainMenu::RestoreTopButtons() {
  const Vorlapet::StateManager& states = *_main->stateManager;
  if (states.currentStateType() == StateType::Fever || states.isCurrentTraining() || states.isTChanging())
    return;
  _main->ui->topButton->Show();
  _main->CheckHeartSkill();
}

void MainMenu::OnMenuExit(bool isEvent) {
  if (_currentIndex < MenuIndex::Count) buttonUIs[_currentIndex]->OnDeactivated();
  menuPanelUI->Hide();
  // The state is told last, after the button is reset and the panels are told to hide; there may
  // be no current state.
  if (const auto state = _main->stateManager->currentState()) state->OnMenuExit(isEvent);
}
