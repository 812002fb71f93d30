#pragma once

#include "store/ads/AdBase.h"

/// A video that the player chooses to watch for a reward.
class RewardAdBase : public AdBase {
public:
  using OnFails = std::function<void(const std::string& message)>;

  void RequestVideo(AgeRatingType rating) { Request(rating); }
  /// Calls exactly one of the two, the second with a text for the player. Game time stands still while
  /// the video loads.
  Routine<> ShowVideo(Action onRewarded, OnFails onFails);
  /// A video cannot be called back: whoever lets the player cancel must ignore the result.
  void CancelVideo() {}
  void OnUpdate();

  void OnFailedToLoad(std::string message) { OnAdLoadFails(std::move(message)); }
  void OnAdClosed();
  void OnRewarded(const std::string& /*type*/, double /*amount*/) { _isRewarded = true; }

protected:
  virtual void ShowInner() = 0;

private:
  Routine<> Play();
  std::string TakeLoadFailure();

  bool _isRewarded = false;
  bool _isClosed = false;
  double _closedTime = 0;
};
