#include "activities/tutorial/MenuTutorials.h"

#include "activities/errand/ShoppingButton.h"
#include "activities/errand/ShoppingStartPopup.h"
#include "activities/fortune/FortuneManager.h"
#include "activities/fortune/FortuneMenuPanelUI.h"
#include "activities/fortune/FortunePopups.h"
#include "core/save/SaveManager.h"
#include "engine/base/ScopeExit.h"
#include "flow/state/StateManager.h"
#include "online/friends/menu/FriendMenuPanelUI.h"
#include "online/friends/menu/NamePlates.h"
#include "online/friends/profile/ProfilePopup.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "pet/gift/CharaGiftConfirmPopup.h"
#include "pet/gift/CharaGiftPopup.h"
#include "pet/reward/popups/FurnitureGetPopup.h"
#include "room/Room.h"
#include "room/camera/DraggableCamera.h"
#include "room/menu/LayoutMenuPanelUI.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/shop/ShopConfirmPopup.h"
#include "store/shop/ShopFurnitureInnerPanelUI.h"
#include "store/shop/ShopMenuPanelUI.h"
#include "ui/canvas/UICanvas.h"
#include "ui/chara/CharaActionUI.h"
#include "ui/header/TopButtonGroup.h"
#include "ui/header/TopHeaderButton.h"
#include "ui/widget/InfiniteScroll.h"

namespace {

/// The arrow's height above the control it points at.
constexpr float Above = 160, AboveCell = 220, AboveResult = 180, AbovePet = 240;

/// The button on the node of that name, the root itself or one below it, or on one of that node's children.
Handle<UIButton> ButtonIn(Node& root, std::string_view name) {
  const Handle<Node> node = root.name == name ? Handle<Node>(root) : root.Find(name);
  return node ? node->GetInChildren<UIButton>() : nullptr;
}

bool IsOpen(const Handle<PopUpWindowBase>& popup) {
  return popup && popup->isOpen();
}

/// The states a gift passes through on its way from the close-up back to it.
bool IsGiving(StateType state) {
  using enum StateType;
  return state == Present || state == Accessory || state == Affection || state == ChangeAccessory;
}

/// A tour that reaches its last step says so in the log, where one cut short stays silent.
void LogDone(std::string_view tour) {
  Log::Info("MainTutorialManager: the {} tour is done", tour);
}

/// The popup cannot be left but by doing what it asks.
void MustAnswer(PopUpWindowBase& popup) {
  popup.allowBackgroundClose = false;
  popup.SetCloseInteractable(false);
  // A cross that does nothing would only puzzle the player.
  popup.SetCloseShown(false);
}

}  // namespace

// Furniture -------------------------------------------------------------------------------------------------

Routine<> MainFurnitureTutorial::StartFlow() {
  co_await ShowNotification("header_congrats", "notify_fur_unlock");
  if (!co_await BuyFirstPiece()) co_return;
  co_await PlaceIt();
}

Routine<bool> MainFurnitureTutorial::BuyFirstPiece() {
  menu().shopMenuPanel().SelectTab(ShopTab::Furniture);
  if (!co_await tutorial->Click(BottomButton(MenuIndex::Shop), Above)) co_return false;
  co_await Pause(0.3f);
  const Handle<ShopFurnitureInnerPanelUI> shop =
      menu().shopMenuPanel().currentInnerPanel().As<ShopFurnitureInnerPanelUI>();
  if (!shop || !co_await tutorial->Click(shop->FirstCellButton(), AboveCell)) co_return false;
  const Handle<ShopConfirmPopup> confirm = co_await WaitForPopup<ShopConfirmPopup>();
  // Short of coins, the player may close it; the tour has nothing more to show then.
  if (!confirm || !confirm->isSufficient) co_return false;
  MustAnswer(*confirm);
  confirm->HideNoButton();
  co_await Wait(
      [&] { return IsExactly<FurnitureGetPopup>(main->popupManager->current()) || !IsOpen(confirm); });
  const Handle<FurnitureGetPopup> prize = main->popupManager->current().As<FurnitureGetPopup>();
  if (!prize) co_return false;
  co_await Wait([&] { return !IsOpen(prize); });
  co_return true;
}

Routine<> MainFurnitureTutorial::PlaceIt() {
  if (!co_await tutorial->Click(BottomButton(MenuIndex::Furniture), Above)) co_return;
  const Handle<LayoutMenuPanelUI> layout = co_await WaitForMenuOpen<LayoutMenuPanelUI>();
  if (!layout) co_return;
  co_await Pause(0.3f);
  if (!layout || !co_await tutorial->Click(layout->FirstCellToggle(), Above)) co_return;
  // A press that turned the piece off leaves the player to choose one; closing the menu, or turning to
  // another of its panels, ends the tour instead.
  const auto isShown = [&] {
    return layout && menu().isMenuOpen() && menu().menuPanelUI->currentPanel().get() == layout.get();
  };
  co_await Wait([&] { return !isShown() || layout->isSelected(); });
  if (!isShown() || !layout->isSelected()) co_return;
  if (!co_await tutorial->Click(layout->placeButton(), Above)) co_return;
  // The press takes the piece to layout mode, unless the room is full; then the player closes the menu.
  co_await Wait([&] { return !menu().isMenuOpen(); });
  co_await Pause(1.4f);
  co_await Hold([this] { return !main->stateManager->isChanging(); });
  if (main->stateManager->currentStateType() != StateType::Layout) co_return;
  co_await ShowNotification("notify_layout_mode_header", "notify_layout_mode_content");
  Mgr::Analytics().SendLevel(LevelType::FurTutorial);
  LogDone("furniture");
}

// Errands ---------------------------------------------------------------------------------------------------

Routine<> MainShoppingTutorial::StartFlow() {
  co_await ShowNotification("header_congrats", "notify_shopping_unlock");
  const Handle<ShoppingButton> errands = main->ui->topButton->shoppingButton;
  if (!errands || !co_await tutorial->Click(ButtonIn(errands->node(), "errand"), Above)) co_return;
  const Handle<ShoppingStartPopup> popup = co_await WaitForPopup<ShoppingStartPopup>();
  // With no pal free to go the popup can only be closed, so it is left closable and the tour ends.
  if (!popup || !ShoppingStartPopup::HasAnyoneToSend()) co_return;
  MustAnswer(*popup);
  // Its own notices may cover it for a while; it is done when it has closed.
  co_await Wait([&] { return !IsOpen(popup); });
  co_await Pause(0.3f);
  co_await ShowNotification("notify_shopping_tutorial_end_header", "notify_shopping_tutorial_end");
  co_await Pause(0.3f);
  tutorial->HideBlack();
  LogDone("errand");
}

// Gifts -----------------------------------------------------------------------------------------------------

Routine<> MainGiftTutorial::StartFlow() {
  co_await ShowNotification("header_congrats", "tutorial_gift_0");
  if (!co_await DrawFortune()) co_return;
  co_await ShowNotification("tutorial_gift_header1", "tutorial_gift_1");
  if (!co_await GiveGift()) co_return;
  co_await ShowNotification("tutorial_gift_header2", "tutorial_gift_2");
  co_await ShowNotification("tutorial_gift_header2", "tutorial_gift_3");
  LogDone("gift");
}

Routine<bool> MainGiftTutorial::DrawFortune() {
  if (!co_await tutorial->Click(BottomButton(MenuIndex::Fortune), Above)) co_return false;
  co_await Pause(0.3f);
  FortuneMenuPanelUI& fortunes = menu().fortuneMenuPanel();
  const int count = static_cast<int>(Mgr::Fortune().currentFortunes.size());
  if (count == 0) co_return false;
  // The last set on offer is the one with the free draw.
  fortunes.SelectCell(count - 1);
  if (!co_await tutorial->Click(ButtonIn(fortunes.node(), "fortuneDraw1"), Above)) co_return false;
  const Handle<FortuneResultPopup> result = co_await WaitForPopup<FortuneResultPopup>();
  if (!result) co_return false;
  co_await Hold([&] { return !result || result->isResultShown(); });
  co_await Pause(1);
  if (!result || !co_await tutorial->Click(ButtonIn(result->node(), "close"), AboveResult)) co_return false;
  co_await Pause(0.16f);
  if (!co_await tutorial->Click(BottomButton(MenuIndex::Fortune), Above)) co_return false;
  co_await Pause(0.3f);
  co_return true;
}

Routine<bool> MainGiftTutorial::GiveGift() {
  const Handle<Character> pet = main->room->chara->target;
  if (!pet) co_return false;
  const Handle<DraggableCamera> camera = main->draggableCamera;
  const Handle<Node> followed = camera->target;
  camera->Focus(pet->node());
  // Once the pet is tapped its close-up holds the camera, and gives it back as it leaves; a tour that
  // gives way anywhere else gives the camera back itself.
  const ScopeExit giveBack(
      [camera, followed, petNode = Handle<Node>(pet->node()), states = main->stateManager] {
        if (!camera || camera->target.get() != petNode.get()) return;
        const StateType state = states ? states->currentStateType() : StateType::Initial;
        if (state == StateType::CharaFocus || IsGiving(state)) return;
        if (followed) {
          camera->Focus(*followed);
        } else {
          camera->Unfocus();
        }
      });
  co_await Pause(0.6f);
  if (!co_await tutorial->Click(pet, AbovePet)) co_return false;
  co_await Pause(0.6f);
  co_await Hold([this] { return !main->stateManager->isChanging(); });
  if (main->stateManager->currentStateType() != StateType::CharaFocus) co_return false;
  const Handle<Node> giftButton = main->ui->charaActionUI->node().Find("gift");
  const Handle<UIButton> give = giftButton ? giftButton->GetInChildren<UIButton>() : nullptr;
  if (!co_await tutorial->Click(give, Above)) co_return false;
  const Handle<CharaGiftPopup> gifts = co_await WaitForPopup<CharaGiftPopup>();
  if (!gifts) co_return false;
  co_await Pause(0.3f);
  const Handle<UIButton> firstGift =
      gifts && gifts->infiniteScroll && gifts->infiniteScroll->node().childCount() > 0
          ? gifts->infiniteScroll->GetElementAt(0).GetInChildren<UIButton>()
          : nullptr;
  if (!co_await tutorial->Click(firstGift, Above)) co_return false;
  const Handle<CharaGiftConfirmPopup> confirm = co_await WaitForPopup<CharaGiftConfirmPopup>();
  co_await Pause(0.3f);
  if (!confirm || !co_await tutorial->Click(ButtonIn(confirm->node(), "yes"), Above)) co_return false;
  co_await Pause(0.6f);
  // The present plays in a state of its own, and a fonder pet's reward after it, both waiting for the
  // player; so the interface is free until the gift is done. It is done when the close-up is back, and
  // the tour gives way if the player has gone elsewhere by then.
  co_await Wait([this] {
    return !main->stateManager->isChanging() && !IsGiving(main->stateManager->currentStateType());
  });
  if (main->stateManager->currentStateType() != StateType::CharaFocus) co_return false;
  co_await Pause(0.8f);
  co_return true;
}

// Friends ---------------------------------------------------------------------------------------------------

Routine<> MainFriendTutorial::StartFlow() {
  co_await ShowNotification("header_congrats", "tutorial_visit_0");
  co_await ShowNotification("tutorial_visit_1_h", "tutorial_visit_1");
  if (!co_await tutorial->Click(BottomButton(MenuIndex::Friend), Above)) co_return;
  co_await Pause(0.3f);
  const Handle<FriendMenuPanelUI> friends = menu().menuPanelUI->PanelAt<FriendMenuPanelUI>(MenuIndex::Friend);
  if (!friends || !friends->myNamePlate) co_return;
  if (!co_await tutorial->Click(friends->myNamePlate->editBtn, Above)) co_return;
  const Handle<MyProfilePopup> profile = co_await WaitForPopup<MyProfilePopup>();
  if (!profile || !co_await tutorial->Click(profile->nameEditBtn, Above)) co_return;
  // The name's popup opens over the profile, which stays open beneath it until the player closes it too.
  co_await Wait([&] { return !IsOpen(profile); });
  co_await ShowNotification("tutorial_visit_2_h", "tutorial_visit_2");
  // The press itself sets off on the visit.
  if (friends && co_await tutorial->Click(friends->rndVisitBtn, Above)) LogDone("friend");
}

// Dictionary ------------------------------------------------------------------------------------------------

Routine<> MainDictionaryTutorial::StartFlow() {
  Log::Info("MainDictionaryTutorial.Start");
  co_await ShowNotification("header_congrats", "notify_book_unlock");
  const Handle<TopHeaderButton> book = main->ui->topButton->dictionaryButton;
  if (!book) co_return;
  tutorial->FocusWithFinger(book->node(), /*flipX=*/false);
  const Connection done = book->button().onClick.Connect([overlay = tutorial] {
    if (overlay) overlay->UnfocusWithFinger();
  });
  // However the flow ends, the button goes back to the header before the overlay, which holds it, goes.
  const ScopeExit putBack([overlay = tutorial] {
    if (overlay) overlay->UnfocusWithFinger();
  });
  co_await Wait([this] { return main->stateManager->currentStateType() == StateType::Dictionary; });
}
