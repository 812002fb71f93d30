#pragma once

#include "engine/scene/Node.h"

class Main;
class MainTutorial;
class MainTutorialBase;
class MainFurnitureTutorial;
class MainShoppingTutorial;
class MainGiftTutorial;
class MainFriendTutorial;

/// Plays the guided tours of the menus, one at a time, over the overlay scene "MainTutorial". While a
/// tour runs the room takes no taps and the interface is locked but for the waits on the player.
class MainTutorialManager : public Component {
public:
  static constexpr const char* SceneName = "MainTutorial";

  Handle<Main> main;
  Handle<MainFurnitureTutorial> furniture;
  Handle<MainShoppingTutorial> shopping;
  Handle<MainGiftTutorial> gift;
  Handle<MainFriendTutorial> friendTour;

  explicit MainTutorialManager(Handle<Main> room) : main(room) {}

  Routine<> StartFurnitureFlow();
  Routine<> StartShoppingFlow();
  Routine<> StartGiftFlow();
  Routine<> StartFriendFlow();
  /// Whether a tour is under way.
  bool isRunning() const { return _isRunning; }

  void OnCreated() override;

private:
  Routine<> StartFlow(Handle<MainTutorialBase> flow);
  Routine<Handle<MainTutorial>> LoadMainTutorial();
  static Routine<> UnloadMainTutorial();

  bool _isRunning = false;
};
