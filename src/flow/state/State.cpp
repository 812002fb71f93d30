/*
 * Gives the states a common way to the game's parts: the scene accessors start from one handle to
 * Main, while the counters and `data` go to the save manager.
 */
#include "flow/state/State.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"

namespace Vorlapet {

void State::OnAppUnfocus() {
  Mgr::Save().SaveAllData();
}
void State::OnHeartTapped() {
  ++Mgr::Save().play().mission.numberOfHeartTap;
}
void State::OnCharacterTapped() {
  ++Mgr::Save().cached().dailyMission.charaTap;
}
void State::SetMain(Main& main) {
  _main = main;
}

// Searches the scenes if SetMain has not supplied the handle, and keeps what it finds.
Main& State::main() const {
  if (!_main) _main = Scenes::Find<Main>();
  return *_main;
}

UICanvas& State::ui() const {
  return *main().ui;
}
MainMenu& State::menuUI() const {
  return main().menuUI();
}
StateManager& State::stateManager() const {
  return *main().stateManager;
}
TransmitScene& State::trans() const {
  return stateManager().trans();
}
StateData& State::data() const {
  return Mgr::Save().state();
}

}  // namespace Vorlapet
