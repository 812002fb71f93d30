#pragma once

#include "core/flipbook/FlipAnimation.h"
#include "ui/popup/ads/AdPopupBase.h"

/// The plainest offer of an ad: a munching pet asks, and stays open afterwards.
class RewardPopup : public AdPopupBase {
public:
  Handle<FlipAnimImage> characterAnimation;

  void SetOnRewarded(Action action) { _onRewarded = std::move(action); }
  void OnClose() { Close(); }

  void OnCreated() override;
  void ShowPopup() override;
  void OnAdSuccess() override;

private:
  Action _onRewarded;
};
