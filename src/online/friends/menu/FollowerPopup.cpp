/*
 * Shows the players in the cached followerUsers list on pooled name plates and opens a profile for
 * the one pressed. Setup stores the caller's callbacks and fills the list, and a cell then looks
 * up its user in the live cache by index. Visits and follow changes go back through those
 * callbacks, so Setup has to run before the popup can pass anything on.
 */
#include "online/friends/menu/FollowerPopup.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/friends/menu/NamePlates.h"
#include "online/friends/profile/ProfilePopup.h"
#include "online/server/ServerManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widget/InfiniteScroll.h"

using namespace kit;

void FollowerPopup::OnCreated() {
  removedAfterClose = allowBackgroundClose = true;
  showClose = true;
  const Widget list = RecyclingList("followerList", Box().Add<NamePlateCellUI>(), 5).Bind(infiniteScroll);
  Window("followers",
         {Box({list.Fill(), Note(Localize("friend_nofollower")).Bind(_empty).Fill(Insets::All(40))})
              .Height(1150)
              .Backed()})
      .Become(node());
  SetHeader(Localize("friend_followers_header"));
}

const UserInfoList& FollowerPopup::followers() const {
  return Mgr::Server().friendList.followerUsers;
}

void FollowerPopup::Setup(Main& main, VisitAction onVisit, Action onFollowerChanged) {
  _main = main;
  _onVisit = std::move(onVisit);
  _onFollowerChanged = std::move(onFollowerChanged);
  UpdateInfo();
}

// The row count is taken here, while OnCellUpdated reads the list afresh, so call this again
// whenever the followers change.
void FollowerPopup::UpdateInfo() {
  infiniteScroll->Setup(static_cast<int>(followers().size()),
                        [this](int index, Node& cell) { OnCellUpdated(index, cell); });
  _empty->SetActive(followers().empty());
}

void FollowerPopup::OnCellUpdated(int index, Node& cell) {
  // The list may have shrunk since the rows were counted; a stale index hides its pooled cell
  // instead of reading past the end.
  if (index < 0 || index >= std::ssize(followers())) return cell.SetActive(false);
  cell.SetActive(true);
  NamePlateCellUI& plate = *cell.Get<NamePlateCellUI>();
  const Handle<FollowerPopup> self(*this);
  plate.Setup(
      _onVisit,
      [self](std::shared_ptr<QorvUserInfo> user) {
        if (self) self->OnDetailBtnPressed(std::move(user));
      },
      popupManager);
  plate.UpdateInfo(followers()[index]);
}

void FollowerPopup::OnDetailBtnPressed(std::shared_ptr<QorvUserInfo> user) {
  const Handle<ProfilePopup> popup = popupManager->PushStack<ProfilePopup>();
  popup->Setup(*_main);
  popup->UpdateInfo(user, /*hasVisitBtn=*/true);
  const Handle<FollowerPopup> self(*this);
  popup->SetButtonAction(
      [self, id = user->backendId] {
        if (self && self->_onVisit) self->_onVisit(id);
      },
      [self] {
        if (!self) return;
        // The caller refreshes before this popup redraws its own rows.
        if (self->_onFollowerChanged) self->_onFollowerChanged();
        self->UpdateInfo();
      });
  popup->SetFollowBtn(Mgr::Server().friendList.followIds.contains(user->backendId));
}
