#pragma once

#include "core/types/PriceType.h"
#include "devtools/scenes/TestScene.h"

class Main;
class MainMenu;
class PopupManager;

/// The bottom menu bar and the coin and gem counters, over a room that does not run.
class MenuTest : public TestScene {
public:
  Handle<MainMenu> menu;
  Handle<Main> main;

  void OnCreated() override;

private:
  Routine<> SetupMenu();
};

/// A gallery of the common popups, one a button, on a queue of its own.
class PopupTest : public TestScene {
public:
  /// The notice that the buy button of the confirmation pushes, by what the item costs.
  struct Shortage {
    std::string header, text;
  };
  static std::optional<Shortage> ShortageFor(PriceType price);

  Handle<PopupManager> popupManager;
  Handle<Main> main;

  void ShowNotification();
  void ShowHelp();
  void ShowQorvUnlockPopup();
  void ShowReturnBonusPopup();
  void ShowRankupPopup();
  void ShowRewardPopup();
  void ShowShopConfirmation();
  void ShowFurnitureGetPopup();
  void ShowCharaPopup();
  void ShowFurUnlockPopup();

  void OnCreated() override;

private:
  Routine<> SetupRoom();
};

/// Unlocks up to three vorlas not yet unlocked, drawn at random, and shows them in the unlock popup at the
/// back of `queue`. With none left the popup lists none.
void ShowVorlaUnlockTest(PopupManager& queue);
