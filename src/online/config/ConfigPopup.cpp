/*
 * These are the actions behind the controls of the settings popup. Switches write to ConfigData
 * through Store, and those for music, sound and notifications also tell the manager concerned.
 * Room visits, gifts and the language need the server, so they run as routines that change local
 * state only after a good answer and show a popup on an error.
 */
#include "online/config/ConfigPopup.h"

#include "flow/main/Main.h"
#include "online/rewards/RewardCodeInputPopup.h"

#include "core/save/QorvPrefs.h"
#include "flow/boot/TransmitScene.h"
#include "flow/device/LocalNotificationManager.h"
#include "online/backup/BackupFlow.h"
#include "online/backup/DataRestorePopup.h"
#include "online/config/ConfigUpperRow.h"
#include "online/config/HowToPlayPopup.h"
#include "online/config/SwitchLangPopup.h"
#include "online/gifts/GiftBoxPopup.h"
#include "online/gifts/GiftClaims.h"
#include "online/server/Connecting.h"
#include "online/server/ServerErrorPopup.h"
#include "online/server/ServerManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/popup/general/TextPopup.h"
#include "ui/popup/share/ShareSheetUtils.h"

void ConfigPopup::Setup(Handle<RewardManager> rewardManager) {
  _rewardManager = rewardManager;
  // The badge is bound while the window is built, so Setup has to come after OnCreated.
  _presentBadge->SetActive(Mgr::GS().hasPresent);
}

ConfigData& ConfigPopup::configData() {
  return Mgr::Save().cached().config;
}

// The pointer to member picks the field, so one function serves all the switches and none can
// forget to save.
void ConfigPopup::Store(bool ConfigData::* setting, bool value) {
  configData().*setting = value;
  Mgr::Save().Save(SaveFile::Cached);
}

void ConfigPopup::OnBgmToggled(bool isOn) {
  // The switch says "on" where the setting says "mute", hence the negation: on stores false.
  Store(&ConfigData::muteBgm, !isOn);
  Mgr::Audio().SetMuteMusic(!isOn);
}

void ConfigPopup::OnSEToggled(bool isOn) {
  Store(&ConfigData::muteSE, !isOn);
  Mgr::Audio().SetMuteSound(!isOn);
}

void ConfigPopup::OnNotificationToggled(bool isOn) {
  Store(&ConfigData::muteNotification, !isOn);
  // Runs whichever way the switch was flipped.
  Mgr::Notif().ClearAllNotifications();
}

void ConfigPopup::OnAutoGameServiceLogin(bool isOn) {
  Store(&ConfigData::autoServicesLogin, isOn);
}

Routine<> ConfigPopup::UpdateRoomPermission(bool isOpen) {
  const auto answer = co_await WhileConnecting(Mgr::Server().UpdateRoomPermission(isOpen));
  if (answer.isError) {
    // The player's touch has already flipped the switch, so it is set back to the stored value,
    // which has not changed.
    _visitsRow->UpdateUI(!configData().muteRndVisit);
    co_return co_await NotificationPopup::Push(Mgr::Popup(), "friend_connectError_header",
                                               "friend_connectError_content")
        ->Closed();
  }
  // Stored only once the server has agreed, so that the setting matches what the server was told.
  Store(&ConfigData::muteRndVisit, !isOpen);
  const auto notice =
      isOpen ? NotificationPopup::Push(Mgr::Popup(), "rndVisit_open_header", "rndVisit_open_content")
             : NotificationPopup::Push(Mgr::Popup(), "rndVisit_mute_header", "rndVisit_mute_content");
  co_await notice->Closed();
}

void ConfigPopup::OnRewardCodeShow() {
  const Handle<RewardCodeInputPopup> popup = popupManager->PushStack<RewardCodeInputPopup>();
  popup->Setup(Scenes::Find<Main>()->rewardManager);
}

void ConfigPopup::OnHowToPlayOpen() {
  popupManager->PushStack<HowToPlayPopup>();
}

void ConfigPopup::ShowText(std::string_view headerKey, std::string_view textKey) {
  popupManager->PushStack<TextPopup>()->SetupLocal(headerKey, textKey);
}

void ConfigPopup::OnSNSShare() {
  ++Mgr::Save().cached().dailyMission.share;
  // OnAppPause lets the music go on when the app comes back to the front.
  Mgr::Audio().PauseGameMusic();
  ShareSheetUtils::ShareText(Localize("share_sns"));
}

void ConfigPopup::OnAppPause(bool isPaused) {
  if (!isPaused) Mgr::Audio().UnPauseGameMusic();
}

void ConfigPopup::OnDataBackup() {
  StartRoutine(BackupFlow::StartAsync());
}

void ConfigPopup::OnDataRestoreShow() {
  popupManager->PushStack<DataRestorePopup>();
}

Routine<> ConfigPopup::StartShowGift() {
  const auto gifts = co_await WhileConnecting(GiftClaims::Fetch());
  if (gifts.isError) {
    ServerErrorPopup::Push("connection_error_content", gifts.errorName());
    co_return;
  }
  // After a failed fetch the badge stays, so the player still sees that something is waiting.
  Mgr::GS().hasPresent = false;
  _presentBadge->SetActive(false);
  popupManager->PushStack<GiftBoxPopup>()->Setup(gifts.content, _rewardManager);
}

void ConfigPopup::OnLangChangeButton() {
  popupManager->PushStack<SwitchLangPopup>()->onClick = [this](const std::string& code) {
    // The language popup is put away first; the routine then belongs to this popup and closes it
    // at the end.
    popupManager->HideCurrentPopup();
    StartRoutine(ChangeLanguageAsync(code));
  };
}

Routine<> ConfigPopup::ChangeLanguageAsync(std::string code) {
  const auto answer = co_await WhileConnecting(Mgr::Server().SetLanguage(code));
  if (answer.isError) {
    ServerErrorPopup::Push("connection_error_content", answer.errorName())->SetBtnText(Localize("back"));
    co_return;
  }
  // Set after the server's answer, so a failed request leaves the game in its old language.
  QorvPrefs::SetLandCode(code);
  // Registered before Close, because the hiding is what sets off the save and the restart.
  OnHide(*this, [] {
    // The restart reads the files again, and would forget what is not in them yet.
    Mgr::Save().SaveAllData();
    TransmitScene::RebootApp();
  });
  Close();
}
