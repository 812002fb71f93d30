#include "online/backup/DataRestoreFlow.h"

#include "core/save/QorvPrefs.h"
#include "flow/boot/TransmitScene.h"
#include "online/backup/PendingRestore.h"
#include "online/server/Connecting.h"
#include "online/server/ServerErrorPopup.h"
#include "online/server/ServerManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace DataRestoreFlow {
namespace {

constexpr double DaysBetweenRestores = 3;

bool isRestoring = false;

/// Two restores at once would each put back the login that the other had taken, and leave the client
/// logged in as somebody else: while one runs, another is refused.
class [[nodiscard]] OneAtATime {
public:
  OneAtATime() : _isMine(!std::exchange(isRestoring, true)) {
    if (!_isMine) Log::Error("A restore is running already; this one was not started");
  }
  OneAtATime(const OneAtATime&) = delete;
  ~OneAtATime() {
    if (_isMine) isRestoring = false;
  }
  explicit operator bool() const { return _isMine; }

private:
  bool _isMine;
};

RestoreResult Failure(std::string reason) {
  return {.errorReason = std::move(reason)};
}

RestoreResult FailureWithReboot(std::string reason) {
  return {.requireReboot = true, .errorReason = std::move(reason)};
}

RestoreResult Refusal(std::string_view textKey) {
  return {.requireReboot = true, .errorReason = Localize(textKey), .isNotice = true};
}

/// None when the key opens the backup.
std::optional<RestoreResult> CheckKey(const std::optional<BackupInfo>& stored, std::string_view key) {
  if (!stored || !stored->hasKey()) return Refusal("error_invalid_no_backupkey");
  if (stored->key != key) return FailureWithReboot(Localize("error_invalid_backup_key"));
  if (Mgr::Server().Now() - stored->executedDate < TimeSpan::FromDays(DaysBetweenRestores))
    return Refusal("error_invalid_backup_date");
  return std::nullopt;
}

RestoreResult Adopt(const PendingRestore::Sections& sections) try {
  QorvPrefs::SetUserId(PendingRestore::Begin(sections));
  return {.isSuccessful = true, .requireReboot = true};
} catch (const SaveFormatError& error) {
  Log::Error("{}", error.what());
  return FailureWithReboot(Localize("error_invalid_save_data"));
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
  return FailureWithReboot(error.what());
}

Routine<RestoreResult> RestoreFromServerAsyncInner(std::string userId) {
  const auto login = co_await Mgr::Server().Login(userId, /*createAccount=*/false);
  if (login.isError) co_return Failure(login.errorName());
  const auto copy = co_await Mgr::Server().FetchUserData();
  if (copy.isError) co_return Failure(copy.errorName());
  co_return Adopt(copy.content.data);
}

Routine<RestoreResult> RestoreWithKey(std::string userId, std::string key) {
  ServerManager& server = Mgr::Server();
  const auto login = co_await server.Login(userId, /*createAccount=*/false);
  // Most likely a slip of the pen, which the player can mend in the popup that is still open.
  if (login.errorCode == ErrorCode::AccountNotFound)
    co_return RestoreResult{.errorReason = Localize("error_unknown_backup_id"), .isNotice = true};
  if (login.isError) co_return Failure(login.errorName());
  const auto stored = co_await server.FetchBackupData();
  if (stored.isError) co_return FailureWithReboot(stored.errorName());
  if (const auto refusal = CheckKey(stored.content, key)) co_return *refusal;
  const RestoreResult result = co_await RestoreFromServerAsyncInner(userId);
  if (result.isSuccessful) co_await server.UpdateBackupInfo(key, server.Now());
  co_return result;
}

Routine<RestoreResult> Attempt(Routine<RestoreResult> restore) {
  const ServerManager::LoginScope ownLogin(Mgr::Server());
  co_return co_await WhileConnecting(std::move(restore));
}

Handle<PopUpWindowBase> ShowNotice(std::string_view text, Sprite picture) {
  const Handle<NotificationPopup> popup = Mgr::Popup().PushStack<NotificationPopup>();
  popup->Setup(Localize("check"), text);
  popup->SetImage(std::move(picture));
  return popup;
}

Handle<PopUpWindowBase> ShowResult(const RestoreResult& result) {
  if (result.isSuccessful) return ShowNotice(Localize("data_restore_success"), "icon/home");
  if (result.isNotice) return ShowNotice(result.errorReason, "icon/key");
  const Handle<ServerErrorPopup> popup = ServerErrorPopup::Push("data_restore_fails", result.errorReason);
  popup->SetHeader(Localize("check"));
  return popup;
}

Routine<> ShowResultAndRebootApp(RestoreResult result) {
  co_await ShowResult(result)->Closed();
  if (result.requireReboot) TransmitScene::RebootApp();
}

}  // namespace

Routine<> StartAsyncWithKey(std::string userId, std::string backupKey) {
  const OneAtATime turn;
  if (!turn) co_return;
  // A refused key restarts the game too, which would forget what is not saved yet.
  Mgr::Save().SaveAllData();
  co_await ShowResultAndRebootApp(co_await Attempt(RestoreWithKey(userId, backupKey)));
}

Routine<> StartAsync(std::string userId, bool endsOrder) {
  RestoreResult result;
  {
    const OneAtATime turn;
    if (!turn) co_return;
    result = co_await Attempt(RestoreFromServerAsyncInner(userId));
    // Before the restart, which logs in as the restored user: the order is this device's own login's.
    if (result.isSuccessful && endsOrder) {
      if (const auto cleared = co_await Mgr::Server().ClearRestoreInfo(); cleared.isError)
        Log::Error("The restore order was carried out, but stays: {}", cleared.errorReport());
    }
    // A failure has changed nothing, and a restart would only lead the boot back to this same restore.
    result.requireReboot = result.isSuccessful;
    co_await ShowResultAndRebootApp(result);
  }
  // The restart ends the caller, which must not take another step meanwhile; the turn ended with it.
  while (result.requireReboot) co_await NextFrame();
}

}  // namespace DataRestoreFlow
