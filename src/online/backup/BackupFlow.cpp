/*
 * Carries a backup from the question to the display of its key. After a yes, it fetches or creates
 * the key, uploads the save data, and shows either the key with the user id or an error. Server
 * results pass along with their error state, so StartAsync checks for failure in one place.
 */
#include "online/backup/BackupFlow.h"

#include "online/backup/BackupKeyPopup.h"
#include "online/server/Connecting.h"
#include "online/server/ServerErrorPopup.h"
#include "online/server/ServerManager.h"
#include "pet/utils/QorvUtils.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/YesNoPopup.h"

namespace BackupFlow {
namespace {

constexpr int KeyLength = 16;

Routine<bool> Confirm() {
  const Handle<YesNoPopup> popup = Mgr::Popup().AddStack<YesNoPopup>();
  popup->SetHeader(Localize("check"));
  popup->SetImage("icon/cloud");
  popup->SetContent(Localize("backup_content"));
  co_return co_await popup->Answer();
}

/// The stored key, made and stored first if there is none.
Routine<ConnRes<std::string>> CheckBackupKey() {
  const auto stored = co_await Mgr::Server().FetchBackupData();
  if (stored.isError) co_return stored.With(std::string());
  if (stored.content && stored.content->hasKey()) co_return stored.With(stored.content->key);
  // The key is stored with a default date because no restore has used it yet; DataRestoreFlow
  // writes the real time there and measures its waiting period from it.
  const std::string key = QorvUtils::GenerateId(KeyLength);
  co_return (co_await Mgr::Server().UpdateBackupInfo(key, DateTime())).With(key);
}

/// Gives the key.
Routine<ConnRes<std::string>> Upload() {
  const auto key = co_await CheckBackupKey();
  // Without a stored key nothing is uploaded. If the upload itself fails, the key stays on the
  // server and the next attempt finds it.
  if (key.isError) co_return key;
  co_return (co_await Mgr::Server().UpdateUserData(Mgr::Save())).With(key.content);
}

Routine<> ShowError(std::string errorCode) {
  const Handle<ServerErrorPopup> popup = ServerErrorPopup::Push("backup_fails", errorCode);
  popup->SetHeader(Localize("check"));
  co_await popup->Closed();
}

}  // namespace

Routine<> StartAsync() {
  if (!co_await Confirm()) co_return;
  const auto key = co_await WhileConnecting(Upload());
  if (key.isError) co_return co_await ShowError(key.errorName());
  const Handle<BackupKeyPopup> popup = Mgr::Popup().AddStack<BackupKeyPopup>();
  popup->Setup(Mgr::Save().user().userId, key.content);
  co_await popup->Closed();
}

}  // namespace BackupFlow
