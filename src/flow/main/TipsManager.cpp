/*
 * Looks tips up in the tips table and queues them as notification popups, whose closing a flow can
 * wait for.
 */
#include "flow/main/TipsManager.h"

#include "engine/base/Random.h"
#include "flow/Mgr.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

const TipsInfo* TipsManager::Find(int tipsId) {
  return Defines().tipsTable.Find(tipsId);
}

const TipsInfo& TipsManager::ChooseRandomTips() {
  return Random::Pick(Defines().tipsTable.rows);
}

Handle<NotificationPopup> TipsManager::ShowTips(const TipsInfo& tips) {
  return NotificationPopup::Enqueue(*_popups, "tips", tips.msgKey, "chara/05_MM");
}

Routine<> TipsManager::ShowAndWaitRandomTips() {
  // Kept until the popup closes, so the player can dismiss it.
  const auto unlocked = Mgr::UI().Unlocked();
  co_await ShowTips(ChooseRandomTips())->Closed();
}
