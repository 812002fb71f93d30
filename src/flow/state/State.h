#pragma once

#include "core/types/StateType.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Node.h"

class Main;
class MainMenu;
class TransmitScene;
class UICanvas;
struct StateData;

namespace Vorlapet {

class StateManager;

/// One state of the game, alone in its scene. Its entry and exit run on the machine, so they go on after
/// that scene has gone.
class State : public Component {
public:
  const StateType stateType;

  explicit State(StateType type) : stateType(type) {}

  virtual Routine<> OnEnter() { co_return; }
  virtual Routine<> OnExit(StateType /*next*/) { co_return; }
  /// Each frame, except during a change of state.
  virtual void OnUpdate() {}
  /// Saves every file.
  virtual void OnAppUnfocus();
  virtual void OnAppFocus() {}
  /// A gauge has filled; true when the state acted on it.
  virtual bool OnGuageMax() { return false; }
  virtual bool OnFeverGuageMax() { return false; }
  virtual void OnMenuExit(bool /*isEvent*/) {}
  virtual void OnPopupAllClosed() {}

  // These count for the missions, and save nothing.
  void OnHeartTapped();
  void OnCharacterTapped();

  std::string ToString() const { return EnumName(stateType); }
  void SetMain(Main& main);

  Main& main() const;
  UICanvas& ui() const;
  MainMenu& menuUI() const;
  StateManager& stateManager() const;
  /// The boot scene, whose screen frame serves every state.
  TransmitScene& trans() const;
  StateData& data() const;

private:
  mutable Handle<Main> _main;
};

}  // namespace Vorlapet
