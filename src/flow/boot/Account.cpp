#include "flow/boot/Account.h"

#include "core/save/QorvPrefs.h"
#include "flow/Mgr.h"
#include "flow/boot/BootPopups.h"
#include "online/birthday/BirthdayPopup.h"
#include "online/server/ServerManager.h"
#include "pet/utils/QorvUtils.h"
#include "store/analytics/QorvAnalytics.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/ApprovalPopup.h"

namespace Boot {
namespace {

constexpr int IdLength = 12;

Routine<bool> AskApproval() {
  const Handle<ApprovalPopup> popup = Mgr::Popup().AddStack<ApprovalPopup>();
  popup->SetHeader(Localize("check"));
  popup->SetContent1("policy_check");
  popup->SetContent2("policy_and_privacy_content");
  return popup->Answer();
}

Routine<> ReportFailure(std::string step, std::string errorName) {
  Log::Warning("Something went wrong with your first API call.");
  Log::Error("{}ErrorCode: {}", step, errorName);
  co_await OfferRetry(errorName);
}

Routine<std::string> FindFreeId() {
  while (true) {
    std::string id = QorvUtils::GenerateId(IdLength);
    const auto trial = co_await Mgr::Server().Login(id, /*createAccount=*/false);
    if (trial.errorCode == ErrorCode::AccountNotFound) co_return id;
    if (trial.isError) co_await ReportFailure("Login", trial.errorName());
  }
}

/// An id that survives in either of its two places is kept, and put back in the other.
Routine<> EnsureId() {
  UserData& user = Mgr::Save().user();
  if (user.userId.empty()) {
    user.userId = QorvPrefs::TryGetUserId().value_or("");
    if (user.userId.empty()) user.userId = co_await FindFreeId();
    Mgr::Save().Save(SaveFile::User);
  }
  if (!QorvPrefs::hasUserId()) QorvPrefs::SetUserId(user.userId);
}

/// A stored id lacks its account after a first login that was cut short, and on another server.
Routine<ConnRes<platform::LoginAnswer>> LoginOrCreate(std::string id, bool isNew) {
  const auto login = co_await Mgr::Server().Login(id, isNew);
  if (login.errorCode != ErrorCode::AccountNotFound) co_return login;
  co_return co_await Mgr::Server().Login(id, /*createAccount=*/true);
}

Routine<bool> TryLogin(bool isNew) {
  ServerManager& server = Mgr::Server();
  const auto login = co_await LoginOrCreate(Mgr::Save().user().userId, isNew);
  if (login.isError) {
    co_await ReportFailure("Login", login.errorName());
    co_return false;
  }
  if (login.content.newlyCreated) Mgr::Analytics().SendLevel(LevelType::Created);
  if (server.hasServerTimeFetched()) co_return true;
  const auto time = co_await server.FetchServerTime();
  if (time.isError) co_await ReportFailure("GetServerTime", time.errorName());
  co_return !time.isError;
}

}  // namespace

Routine<> CheckPrivacyPolicy() {
  UserData& user = Mgr::Save().user();
  if (user.approvePrivacy) co_return;
  while (!co_await AskApproval()) co_await Notify("check", "privacy_cancel");
  user.approvePrivacy = true;
  Mgr::Save().Save(SaveFile::User);
}

Routine<> CheckBirthday() {
  UserData& user = Mgr::Save().user();
  if (user.skipBirthday || user.birthday.isValid()) co_return;
  const auto popup = Mgr::Popup().AddStack<BirthdayPopup>().Keep();
  popup->Setup([&user](const Birthday& entered) { user.birthday = entered; });
  co_await popup->Closed();
  user.skipBirthday = popup->isSkip;
  Mgr::Save().Save(SaveFile::User);
}

Routine<> Login() {
  const bool isNew = Mgr::Save().user().userId.empty() && !QorvPrefs::hasUserId();
  co_await EnsureId();
  while (!co_await TryLogin(isNew)) {
  }
  Mgr::Analytics().OnLogin(Mgr::Server().myBackendId());
  Mgr::Server().SendLastLogin();
}

Routine<> SendLanguage() {
  // At every start: the command line can change the language, and the server, behind the account's back.
  const std::string language = Mgr::Local().usingLangCode();
  co_await Mgr::Server().SetLanguage(language);
  if (!QorvPrefs::hasLangKey()) QorvPrefs::SetLandCode(language);
}

Routine<> CompletePublicProfile() {
  ServerManager& server = Mgr::Server();
  UserData& user = Mgr::Save().user();
  if (!user.publicUpload && !(co_await server.UpdateUserData(Mgr::Save())).isError) {
    user.publicUpload = true;
    Mgr::Save().Save(SaveFile::User);
  }
  const auto me = co_await server.GetUserInfo(server.myBackendId());
  if (me.isError) co_return;
  bool isChanged = false;
  if (user.startDate == DateTime()) {
    user.startDate = me.content->createdDate;
    isChanged = true;
  }
  // A new name reaches the service before this file: a game that died in between takes it up here, so the
  // name is the one that others see, not half changed.
  if (me.content->userName && *me.content->userName != user.userName) {
    user.userName = *me.content->userName;
    user.hasNameChanged = true;
    isChanged = true;
  }
  if (isChanged) Mgr::Save().Save(SaveFile::User);
}

}  // namespace Boot
