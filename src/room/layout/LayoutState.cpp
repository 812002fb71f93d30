/*
 * Runs the room's editing mode: it clears the screen of everything else, lets one finger carry
 * pieces or put them away, and brings the room back on leaving. OnUpdate sorts the first touch
 * into begin, move and end, which go to the arrangement or the removal according to the mode. A
 * piece in hand is marked by _handLock, which also keeps the rest of the interface locked. New
 * furniture arrives as an id in the shared layout data, which is taken up on entry and after the
 * furniture menu closes. The save data is written on exit, once the pieces have had time to land.
 */
#include "room/layout/LayoutState.h"

#include "engine/base/ScopeExit.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/server/ServerManager.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/SerifCanvas.h"
#include "room/camera/DraggableCamera.h"
#include "room/coin/CoinGenerator.h"
#include "room/heart/HeartGenerator.h"
#include "room/layout/FurnitureEffectPool.h"
#include "store/shop/ShopItemClickHandler.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"

namespace {

namespace LayoutAudioClips {
const Sound tap_furniture = "effect/furniture_lift";
const Sound furniture_moving = "effect/furniture_moving";
const Sound furniture_move_confirm = "effect/furniture_drop";
const Sound remove_furniture = "effect/furniture_remove";
const Sound place_furniture = "effect/furniture_place";
}  // namespace LayoutAudioClips

// Stands in the shared data when no furniture id is waiting to be placed.
constexpr int NothingWaiting = -1;

}  // namespace

FurnitureLayout& LayoutState::layout() const {
  return *main().room->layout;
}

void LayoutState::OnCreated() {
  layoutArrangement = node().AddChild("arrangement").Add<FurnitureArrangement>();
  Node& screen = node().AddChild("layoutScreen");
  screen.Add<Canvas>(CanvasOrder::State, main().uiCamera);
  layoutUI = screen.Add<LayoutModeUI>();
  Listen(layoutUI->onExitPressed, [this] { OnExitPressed(); });
  Listen(layoutUI->onPlacePressed, [this] { OnPlacePressed(); });
  Listen(layoutUI->onDeletePressed, [this] { OnDeletePressed(); });
  Listen(layoutUI->onDeleteAllPressed, [this] { OnDeleteAllPressed(); });
  layoutUI->plusButton->SetOnclick([this] { OnPlusButtonClicked(); });
  // Comes last, because it updates the interface built above.
  SetMode(LayoutModeType::Move);
}

// Pieces are unfrozen before the waiting one is dropped among them. Dragging the camera is allowed
// only after the frame has slid in.
Routine<> LayoutState::OnEnter() {
  ClearRoomForEditing();
  layoutArrangement->Setup(*main().mainCam, *main().room);
  layout().ResetFreezeAll();
  layout().SeTappable(true);
  layoutUI->SetBottomArea(menuUI().bottomAreaHeight());
  UpdateCurrentPlace();
  co_await PlaceWaitingFurniture();
  co_await layoutUI->WaitForShow();
  main().draggableCamera->touchEnabled = true;
  CheckPlusButton();
}

// The order matters: letting go turns physics back on, the wait lets pieces land, and only then
// are their places saved and frozen. Ending the touch without a point also means that a piece
// marked for removal stays in the room.
Routine<> LayoutState::OnExit(StateType) {
  main().draggableCamera->touchEnabled = false;
  OnTouchEnded(std::nullopt);
  co_await WaitForPiecesToLand();
  SaveLayout();
  RestoreRoom();
  layout().SetFreezeAll();
  layout().SeTappable(false);
  co_await layoutUI->PlayHideAndWait();
}

void LayoutState::ClearRoomForEditing() {
  menuUI().HideWindow(false);
  menuUI().bottomMenuUI->Hide(true);
  ui().header->Hide();
  main().uiVfx->StopSkillUseVFX();
  ui().charaCard->Hide();
  ui().eventButtonArea->HideAll();
  main().heartGenerator->Hide();
  main().coinGenerator->Hide();
  // A piece put down on a present would be left hanging in the air.
  for (FallingObjectManager* boxes : main().room->boxManagers()) boxes->Hide();
  main().room->chara->SetAllInActive();
  ui().serif->HideAll();
}

void LayoutState::RestoreRoom() {
  main().room->chara->SetAllActive();
  ui().header->Show();
  ui().charaCard->Show();
  ui().eventButtonArea->ShowAll();
  main().heartGenerator->Show();
  main().coinGenerator->Show();
  for (FallingObjectManager* boxes : main().room->boxManagers()) boxes->Show();
}

/// Whatever was saved in mid-air would hang there for good.
Routine<> LayoutState::WaitForPiecesToLand() {
  // A piece counts as falling while its vertical speed is anything but 0. The limit of 2 seconds
  // keeps a piece that never comes to rest from blocking the exit.
  const double deadline = Time::now() + 2;
  const auto isFalling = [](const Handle<Furniture>& piece) { return piece->rigidbody->velocity.y != 0; };
  co_await WaitUntil(
      [&] { return Time::now() > deadline || std::ranges::none_of(layout().allFurnitures, isFalling); });
}

void LayoutState::SaveLayout() {
  LayoutData& saved = Mgr::Save().layout();
  saved.UpdateInfoList(layout().CreateCurrentLayoutInfoList());
  // The coverings are empty unless one was chosen here, and then the saved ids stay as they are.
  if (_wallId) saved.SetWallId(*_wallId);
  if (_floorId) saved.SetFloorId(*_floorId);
  Mgr::Save().Save(SaveFile::Layout);
  // The local file is written on every exit, the server is told only after a change.
  if (_isLayoutChanged) Mgr::Server().UpdateLayoutData();
}

void LayoutState::SetMode(LayoutModeType mode) {
  _mode = mode;
  layoutUI->UpdateUI(mode);
}

void LayoutState::UpdateCurrentPlace() {
  layoutUI->UpdateNumberOfPlaces(layout().sizeOfPlaces(), Mgr::Save().play().passive.maxSizeOfPlaces);
}

void LayoutState::CheckPlusButton() {
  // At the highest level there is nothing more to buy, so the button goes.
  layoutUI->plusButton->SetActive(Mgr::Save().play().shop.levelOfNiceRoom != ShopData::MaxNiceRoom);
}

void LayoutState::OnExitPressed() {
  layoutUI->OnExit();
  stateManager().ChangeState(StateType::Main);
}

void LayoutState::OnPlacePressed() {
  // WaitForPlaceFurniture sets Menu mode, so a second press while the menu is open starts no
  // second routine.
  if (_mode != LayoutModeType::Menu) StartRoutine(WaitForPlaceFurniture());
}

void LayoutState::OnDeletePressed() {
  if (_mode == LayoutModeType::Menu) return;
  SetMode(_mode == LayoutModeType::Move ? LayoutModeType::Delete : LayoutModeType::Move);
}

void LayoutState::OnDeleteAllPressed() {
  if (_mode != LayoutModeType::Delete) return;
  Mgr::Audio().PlaySound(LayoutAudioClips::remove_furniture);
  // The puffs need the pieces' positions, so they play before the pieces are removed.
  for (const Handle<Furniture>& piece : layout().allFurnitures) main().furnitureEffectPool->Play(*piece);
  layout().RemoveAllFurnitures();
  UpdateCurrentPlace();
  _isLayoutChanged = true;
}

void LayoutState::OnPlusButtonClicked() {
  ShopItemClickHandler::OfferUpgrade(ShopItemType::NiceRoom, main(),
                                     [state = Handle(*this)](const ShopItem&) {
                                       // The purchase may end after this state is gone, so the
                                       // handle is checked first.
                                       if (state) state->OnBoughtEnd();
                                     });
}

void LayoutState::OnBoughtEnd() {
  CheckPlusButton();
  UpdateCurrentPlace();
}

// Opens the furniture menu, waits until it closes and then places what was chosen. Menu mode lasts
// for the whole wait, which keeps OnUpdate from reading touches meant for the menu.
Routine<> LayoutState::WaitForPlaceFurniture() {
  MainMenu& menu = menuUI();
  SetMode(LayoutModeType::Menu);
  menu.bottomMenuUI->Show(true);
  menu.ShowWindow(MenuIndex::Furniture);
  {
    // No other menu opens from here, so only the way back is shown; a padlock would say they were locked.
    std::vector<Handle<Node>> others;
    for (int i = 0; i < std::ssize(menu.buttonUIs); ++i) {
      Node& button = menu.buttonUIs[i]->node();
      // Buttons that were already hidden are left out of the list, or they would appear when the
      // others return.
      if (i == MenuIndex::Furniture || !button.isActive()) continue;
      button.SetActive(false);
      others.emplace_back(button);
    }
    // Runs at the end of this block, after the bottom menu has been hidden, and also if the
    // routine is destroyed while waiting. The list is copied and each handle checked, since a
    // button may be gone by then.
    const ScopeExit showAgain([others] {
      for (const Handle<Node>& button : others)
        if (button) button->SetActive(true);
    });
    co_await WaitWhile([&] { return menu.isMenuOpen(); });
    menu.bottomMenuUI->Hide(true);
  }
  menu.CheckUnlocked(Mgr::Save().flag());
  main().uiVfx->StopSkillUseVFX();
  // Held until the routine ends, so no piece can be picked up while the new one drops.
  const auto lock = Mgr::UI().Locked();
  SetMode(LayoutModeType::Move);
  co_await PlaceWaitingFurniture();
}

Routine<> LayoutState::PlaceWaitingFurniture() {
  // Taking the id out leaves NothingWaiting behind, so the same choice is not placed twice. The
  // second's pause is skipped when nothing was placed.
  if (!CheckFurniturePlace(std::exchange(data().layout.furnitureId, NothingWaiting))) co_return;
  UpdateCurrentPlace();
  co_await WaitSeconds(1);
}

// A covering is shown at once, but its id waits in _wallId or _floorId until SaveLayout. Returns
// false for no id, an unknown id or a piece without a template, and then neither the sound nor the
// change flag follows.
bool LayoutState::CheckFurniturePlace(int furnitureId) {
  if (furnitureId == NothingWaiting) return false;
  const FurnitureInfo* info = Defines().furniture.GetInfo(furnitureId);
  if (!info) {
    Log::Error("存在しない家具IDです: {}", furnitureId);
    return false;
  }
  RoomBack& background = *main().room->background;
  if (info->type == FurnitureType::FloorPaper) {
    _floorId = furnitureId;
    background.SetBasicFloorSprite(info->mainSprite, info->fullscreenSprite);
  } else if (info->type == FurnitureType::WallPaper) {
    _wallId = furnitureId;
    background.SetWallSprite(info->mainSprite, info->fullscreenSprite);
  } else if (!AddPiece(furnitureId)) {
    return false;
  }
  Mgr::Audio().PlaySound(LayoutAudioClips::place_furniture);
  _isLayoutChanged = true;
  return true;
}

bool LayoutState::AddPiece(int furnitureId) {
  const std::optional<FurnitureTemplate> model = Defines().furniture.GetTemplate(furnitureId);
  if (!model) return false;
  Furniture& piece = layout().InstantiateAndAddFurniture(*model);
  // The position is set before the puff, which plays at the piece's centre.
  piece.node().SetPosition(layoutArrangement->GetCreatePosition(piece));
  main().furnitureEffectPool->Play(piece);
  return true;
}

void LayoutState::OnUpdate() {
  if (_mode == LayoutModeType::Menu) return;
  // A finger can be gone without this state having seen it lift.
  if (Input::touches().empty()) return OnTouchEnded(std::nullopt);
  // A piece in hand holds a lock of its own, which must not stop its own drag; a lock held
  // elsewhere does stop new touches. The check for no touches stands above this, so letting go
  // works under any lock.
  if (Mgr::UI().isEventSystemLocked() && !_handLock) return;
  const Touch touch = Input::touches().front();
  const Vec3 point = ui().converter->screenToMain(Vec3(touch.position, 0));
  switch (touch.phase) {
    case TouchPhase::Began:
      return OnTouchBegan(touch, point);
    case TouchPhase::Moved:
      return OnTouchMoved(point);
    case TouchPhase::Ended:
      return OnTouchEnded(point);
    case TouchPhase::Canceled:
      return OnTouchEnded(std::nullopt);
    case TouchPhase::Stationary:
      return;
  }
}

void LayoutState::OnTouchBegan(const Touch& touch, Vec3 point) {
  // A touch picks nothing up while a piece is in hand, a popup is open or an interface graphic
  // lies under the finger.
  if (_handLock || main().popupManager->countOfStack() > 0 || Graphic::At(touch.position)) return;
  const Handle<Furniture> piece = layoutArrangement->CheckFurnitureTap(point);
  if (!piece) return;
  // Set on touching a piece, even if it ends up where it was. PutAway relies on this and does not
  // set the flag itself.
  _isLayoutChanged = true;
  Mgr::Audio().PlaySound(LayoutAudioClips::tap_furniture);
  _handLock.emplace(Mgr::UI().Locked());
  // Otherwise a camera drag already under way would go on beneath the carried piece.
  main().draggableCamera->StopDragMove();
  if (_mode == LayoutModeType::Delete) return layoutArrangement->OnSelectedDelete(*piece);
  layoutArrangement->OnSelected(*piece);
  if (!Mgr::Save().cached().config.muteSE)
    layoutArrangement->PlayMovingSound(LayoutAudioClips::furniture_moving);
}

void LayoutState::OnTouchMoved(Vec3 point) {
  if (_mode != LayoutModeType::Move) return;
  layoutArrangement->Moved(point);
  if (!layoutArrangement->isHeightError()) return layoutUI->HideErrorText();
  // Shown once per error rather than on every move; coming back under the limit hides it again.
  if (!layoutUI->isErrorDisplayed()) layoutUI->ShowErrorText(Localize("layout_too_high"));
}

void LayoutState::OnTouchEnded(std::optional<Vec3> point) {
  // OnUpdate calls this on every frame without a touch, so the lock decides whether there is
  // anything to end.
  if (!_handLock) return;
  _handLock.reset();
  layoutUI->HideErrorText();
  // In Move mode the point is not needed: a cancelled drag sets the piece down where it was
  // carried, just like a normal one.
  if (_mode == LayoutModeType::Move) {
    layoutArrangement->StopMovingSound();
    if (layoutArrangement->Ended()) Mgr::Audio().PlaySound(LayoutAudioClips::furniture_move_confirm);
  } else if (const Handle<Furniture> piece = layoutArrangement->OnDeleteEnded(point)) {
    PutAway(*piece);
  }
}

void LayoutState::PutAway(Furniture& piece) {
  Mgr::Audio().PlaySound(LayoutAudioClips::remove_furniture);
  // The piece is still needed for the puff's position, so it is removed afterwards.
  main().furnitureEffectPool->Play(piece);
  layout().RemoveFurniture(piece);
  UpdateCurrentPlace();
}
