#pragma once

#include "core/tables/Speech.h"
#include "engine/scene/Component.h"

class NotificationPopup;
class PopupManager;

/// Shows tips, at once or on the player's next return to the room.
class TipsManager : public Component {
public:
  explicit TipsManager(Handle<PopupManager> popups) : _popups(popups) {}

  /// Null for an unknown id.
  static const TipsInfo* Find(int tipsId);
  static const TipsInfo& ChooseRandomTips();
  Handle<NotificationPopup> ShowTips(const TipsInfo& tips);
  /// For a flow that holds the interface lock once.
  Routine<> ShowAndWaitRandomTips();

  void Reserve() { _isTipsReserved = true; }
  void UseUp() { _isTipsReserved = false; }
  bool isTipsReserved() const { return _isTipsReserved; }

private:
  Handle<PopupManager> _popups;
  bool _isTipsReserved = false;
};
