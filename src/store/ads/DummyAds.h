#pragma once

#include "store/ads/AppOpenAdBase.h"
#include "store/ads/BannerAdBase.h"
#include "store/ads/InterstitialAdBase.h"
#include "store/ads/RewardAdBase.h"

/// An ad of the kind `Base` that is loaded the moment it is asked for.
template <class Base>
class LoadedAtOnce : public Base {
public:
  bool IsLoaded() const override { return _isLoaded; }

protected:
  void RequestInner(AgeRatingType) override {
    _isLoaded = true;
    this->OnAdLoaded();
  }

  bool _isLoaded = false;
};

/// Loads at once, shows nothing and always rewards.
class DummyRewardAd : public LoadedAtOnce<RewardAdBase> {
  void ShowInner() override {
    _isLoaded = false;
    OnRewarded("", 0);
    OnAdClosed();
  }
};

/// Loads at once, and closes as it is shown.
class DummyInterstitialAd : public LoadedAtOnce<InterstitialAdBase> {
  void ShowInner() override { OnAdClosed(); }
};

/// Never answers a request.
class DummyBannerAd : public BannerAdBase {
public:
  float GetHeightInCanvas(const Node&) const override { return MinHeight; }

private:
  void RequestInner(AgeRatingType) override {}
};

/// Never answers a request.
class DummyAppOpenAd : public AppOpenAdBase {
  void RequestInner(AgeRatingType) override {}
  void ShowInner() override {}
};
