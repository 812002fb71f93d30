/*
 * Runs the whole follow flow: the limit check, the call to the back end, the update of the cached
 * lists and the notice on failure. The callback runs only after a successful follow.
 */
#include "flow/Mgr.h"
#include "online/server/Connecting.h"
#include "online/server/ServerManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

Routine<> TellOfLimit(int limit) {
  const auto popup = Mgr::Popup().PushStack<NotificationPopup>();
  popup->Setup(LocalizeOr("check"), Localize("friend_max_follow_size", limit));
  // Kept in a local so that it lives until the popup has closed.
  const auto unlocked = Mgr::UI().ForceUnlocked();
  co_await popup->Closed();
}

}  // namespace

void ServerManager::FollowUser(std::shared_ptr<QorvUserInfo> user, Action onSuccess) {
  StartRoutine(FollowUserAsync(std::move(user), std::move(onSuccess)));
}

Routine<> ServerManager::FollowUserAsync(std::shared_ptr<QorvUserInfo> user, Action onSuccess) {
  // Without a loaded friend list the count below would mean nothing, so the flow ends silently.
  if (!friendList.isCacheSuccess()) co_return;
  const int limit = Mgr::Save().play().passive.maxFavoriteList;
  // With a limit of 30, the 30th follow still goes through and the 31st brings the notice.
  if (std::ssize(friendList.followUsers) >= limit) {
    co_await TellOfLimit(limit);
  } else if (co_await WhileConnecting(FollowUser(user->backendId))) {
    // Both lists are brought up to date before the callback, which may redraw from them.
    friendList.AddFollowUser(user);
    std::erase_if(friendList.friendCandidateUsers,
                  [&](const auto& other) { return other->backendId == user->backendId; });
    if (onSuccess) onSuccess();
  } else {
    NotificationPopup::Push(Mgr::Popup(), "friend_connectError_header", "friend_connectError_content");
  }
}
