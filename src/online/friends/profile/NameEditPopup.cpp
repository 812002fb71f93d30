/*
 * Sends a new player name to the server and, once accepted, stores it in the save and tells the
 * caller; a failed request shows a notice and closes with the old name kept.
 */
#include "online/friends/profile/NameEditPopup.h"

#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "online/server/Connecting.h"
#include "online/server/ServerManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

void NameEditPopup::OnCreated() {
  Build({.window = "playerNameEdit",
         .field = "playerNameField",
         .hintKey = "friend_editname_hint",
         .headerKey = "friend_editname_header"});
}

void NameEditPopup::Setup(std::string nowName, Action onNameChanged) {
  _onNameChanged = std::move(onNameChanged);
  Begin(std::move(nowName));
}

Routine<> NameEditPopup::UpdateUserName(std::string newName) {
  const auto answer = co_await WhileConnecting(Mgr::Server().UpdateUserName(newName));
  if (answer.isError) {
    co_await NotificationPopup::Push(Mgr::Popup(), "friend_connectError_header",
                                     "friend_connectError_content")
        ->Closed();
    co_return Close();
  }
  // The save is updated before the callback runs, so a listener that reads the name from it gets
  // the new one.
  Mgr::Save().user().userName = newName;
  Mgr::Save().user().hasNameChanged = true;
  Mgr::Save().Save(SaveFile::User);
  if (_onNameChanged) _onNameChanged();
  Close();
}
