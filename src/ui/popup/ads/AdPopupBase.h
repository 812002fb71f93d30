#pragma once

#include "flow/input/UIManager.h"
#include "store/analytics/QorvAnalytics.h"
#include "ui/popup/PopUpWindowBase.h"

class LoadingPopup;

/// Offers a reward for a video. It runs the request, its waiting popup and its failure notice; a subclass
/// adds the reward.
class AdPopupBase : public PopUpWindowBase {
public:
  SkipAdsType adsType = SkipAdsType::Unknown;
  /// Otherwise it stays, beneath the notice, for another try.
  bool hideOnFails = true;

  bool isAdShowing() const { return _lock.has_value(); }
  void OnAdPressed();
  void OnCanceled();
  /// The offer stays open.
  virtual void OnAdSuccess();
  virtual void OnAdFails(std::string message);

protected:
  /// Named "watch".
  kit::Widget WatchButton(std::string text = "");

  /// Wired to OnAdPressed when the popup opens.
  Handle<PressButton> adButton;
  Handle<UIText> adButtonText, noButtonText;

  void ShowPopup() override;
  /// An event may take the popups away in the middle of a request.
  void OnDestroyed() override;

private:
  void EndRequest(SkipAdsResultType result);

  Handle<LoadingPopup> _loadingUI;
  std::optional<UIManager::Scope> _lock;
  std::optional<UIManager::ForceScope> _forceUnlock;
  Task<> _request;
  Connection _adClick;
};
