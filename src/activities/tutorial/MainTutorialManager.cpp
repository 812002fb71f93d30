#include "activities/tutorial/MainTutorialManager.h"

#include "activities/tutorial/MenuTutorials.h"
#include "core/util/SceneUtils.h"
#include "engine/base/ScopeExit.h"
#include "flow/input/GameState.h"
#include "flow/main/Main.h"
#include "ui/menu/MainMenu.h"

void MainTutorialManager::OnCreated() {
  furniture = node().Add<MainFurnitureTutorial>();
  shopping = node().Add<MainShoppingTutorial>();
  gift = node().Add<MainGiftTutorial>();
  friendTour = node().Add<MainFriendTutorial>();
}

Routine<> MainTutorialManager::StartFurnitureFlow() {
  co_await StartFlow(furniture);
}
Routine<> MainTutorialManager::StartShoppingFlow() {
  co_await StartFlow(shopping);
}
Routine<> MainTutorialManager::StartGiftFlow() {
  co_await StartFlow(gift);
}
Routine<> MainTutorialManager::StartFriendFlow() {
  co_await StartFlow(friendTour);
}

Routine<> MainTutorialManager::StartFlow(Handle<MainTutorialBase> flow) {
  // One at a time: a second would share the overlay, and the first to end would take it away.
  if (_isRunning) {
    Log::Error("MainTutorialManager: a tour is already running");
    co_return;
  }
  _isRunning = true;
  // Whatever cuts the flow short, the room is given back as it was found.
  const ScopeExit done([self = Handle(*this)] {
    if (self) self->_isRunning = false;
  });
  const auto locked = Mgr::UI().Locked();
  const Lock tapLock = Mgr::GS().LockTap();
  const ScopeExit untap([tapLock] { Mgr::GS().UnlockTap(tapLock); });
  // Each tour points from the bare room: a menu left open (by the player, or by a tour that gave up
  // half way) hides the buttons it points at, and it would wait for a press that cannot come.
  if (main->menuUI().isMenuOpen()) main->menuUI().HideWindow();
  const Handle<MainTutorial> overlay = co_await LoadMainTutorial();
  const ScopeExit unload([] {
    if (Scenes::IsLoaded(SceneName)) (void)Scenes::Unload(SceneName);
  });
  flow->Setup(*main, *overlay);
  co_await flow->StartFlow();
  co_await UnloadMainTutorial();
}

Routine<Handle<MainTutorial>> MainTutorialManager::LoadMainTutorial() {
  const Handle<MainTutorial> overlay = co_await SceneUtils::WaitForSceneLoaded<MainTutorial>(SceneName);
  overlay->Setup(*main);
  co_return overlay;
}

Routine<> MainTutorialManager::UnloadMainTutorial() {
  co_await Scenes::Unload(SceneName);
}
