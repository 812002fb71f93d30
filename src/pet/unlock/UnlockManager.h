#pragma once

#include <string>

#include "core/types/FlagType.h"
#include "core/types/MenuUnlockType.h"
#include "core/types/UnlockType.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Main;
class MainTutorialManager;
class NotificationPopup;
struct PlayData;

/// Opens the menus one by one as the player's rank and pet grow. The flags are the record of what is open.
class UnlockManager : public Component {
public:
  explicit UnlockManager(Handle<Main> main) : _main(main) {}

  /// By rank and phase, whether or not its flag has been set yet.
  static bool IsUnlocked(MenuUnlockType menu, const PlayData& play);

  /// Says when a locked menu will open.
  Handle<NotificationPopup> ShowCondPopup(MenuUnlockType menu);
  Handle<NotificationPopup> ShowUnlockPopup(MenuUnlockType menu);

  /// Opens and announces whatever has become due. Call it with the interface locked. True when it has
  /// started a tutorial that goes on by itself.
  Routine<bool> CheckUnlock();

private:
  /// When the menu is due and the first flag is still off: sets and saves them all, and shows what they open.
  bool Open(MenuUnlockType menu, std::initializer_list<FlagType> flags);
  /// Whether no guided tour is under way, so another may start.
  bool IsTourFree() const;
  /// Starts the guided tour and leaves it to run on by itself.
  bool StartTour(Routine<> (MainTutorialManager::*flow)());
  void StockShop();
  void RefreshButtons();
  Handle<NotificationPopup> Announce(std::string_view headerKey, std::string_view contentKey, Sprite picture);
  Handle<NotificationPopup> ShowTip(int tipId);

  Handle<Main> _main;
};

namespace UnlockTypeExtensions {

/// How to come by a locked piece of furniture or profile icon.
std::string GetUnlockCondText(UnlockType type, int unlockValue);

}  // namespace UnlockTypeExtensions
