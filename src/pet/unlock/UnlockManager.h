#pragma once

#include <string>

#include "core/types/FlagType.h"
#include "core/types/MenuUnlockType.h"
#include "core/types/UnlockType.h"
#include "engine/scene/Component.h"

class Main;
class NotificationPopup;
class PopUpWindowBase;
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
  static bool IsDue(MenuUnlockType menu, FlagType shownFlag);
  Routine<> UnlockConfig();
  Routine<> ShowTipOnce(FlagType shownFlag, int tipId);
  Routine<> UnlockGifts();
  Routine<> UnlockList();
  Routine<> UnlockNews();
  Routine<> UnlockFurniture();
  Routine<> UnlockSkill();
  Routine<> Notice(Handle<PopUpWindowBase> popup);
  Handle<NotificationPopup> Congratulate(MenuUnlockType menu, std::string_view contentKey);
  void Refresh();

  Handle<Main> _main;
};

namespace UnlockTypeExtensions {

/// How to come by a locked piece of furniture or profile icon.
std::string GetUnlockCondText(UnlockType type, int unlockValue);

}  // namespace UnlockTypeExtensions
