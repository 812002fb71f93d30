/*
 * Runs one video request at a time, from the press of the button to its result. A press takes the
 * input lock, pushes the waiting popup and starts the routine; success, failure and cancelling all
 * meet in EndRequest, which gives the lock back. The lock doubles as the mark that a request is
 * running.
 */
#include "ui/popup/ads/AdPopupBase.h"

#include "flow/Mgr.h"
#include "store/ads/AdManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/LoadingPopup.h"
#include "ui/popup/general/NotificationPopup.h"

kit::Widget AdPopupBase::WatchButton(std::string text) {
  using namespace kit;
  const Widget caption = Label(std::move(text), Theme::ButtonText).Heavy().Bind(adButtonText);
  return ButtonOf("watch", {Icon("icon/ad"), caption}).Bind(adButton);
}

void AdPopupBase::ShowPopup() {
  PopUpWindowBase::ShowPopup();
  // A subclass that builds no such button leaves the handle empty, and nothing is wired.
  if (adButton) _adClick = adButton->onClick.Connect([this] { OnAdPressed(); });
}

void AdPopupBase::OnDestroyed() {
  _forceUnlock.reset();
  _lock.reset();
}

void AdPopupBase::OnAdPressed() {
  if (isAdShowing()) return;
  _lock.emplace(Mgr::UI().Locked());
  _forceUnlock.emplace(Mgr::UI());  // For the cancel button; the waiting popup covers everything else.
  _loadingUI = popupManager->PushStack<LoadingPopup>();
  _loadingUI->Setup([this] { OnCanceled(); });
  _loadingUI->SetContent(Localize("loading_rewar_video"));
  const auto onFails = [this](const std::string& message) { OnAdFails(message); };
  _request = StartRoutine(Mgr::Ad().reward->ShowVideo([this] { OnAdSuccess(); }, onFails));
}

void AdPopupBase::OnCanceled() {
  if (!isAdShowing()) return;
  Mgr::Ad().reward->CancelVideo();
  _request.Stop();  // So that no result comes after all.
  OnAdFails(Localize("ad_canceled"));
}

void AdPopupBase::OnAdSuccess() {
  EndRequest(SkipAdsResultType::Success);
}

void AdPopupBase::OnAdFails(std::string message) {
  // The request ends first, so input is no longer locked by it when the notice comes up.
  EndRequest(SkipAdsResultType::Fails);
  if (hideOnFails) Close();
  popupManager->PushStack<NotificationPopup>()->Setup(Localize("ad_not_received"), message);
}

void AdPopupBase::EndRequest(SkipAdsResultType result) {
  if (_loadingUI) _loadingUI->Close();
  // Released before the lock that it overrides, the reverse of the order in which they were taken.
  _forceUnlock.reset();
  _lock.reset();
  Mgr::Analytics().OnAdsEvent(adsType, 0, result);
}
