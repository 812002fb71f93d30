#pragma once

#include "store/ads/AppOpenAdBase.h"
#include "store/ads/BannerAdBase.h"
#include "store/ads/InterstitialAdBase.h"
#include "store/ads/RewardAdBase.h"

/// Loads at once, shows nothing and always rewards.
class DummyRewardAd : public RewardAdBase {
public:
  bool IsLoaded() const override { return _isLoaded; }

private:
  void RequestInner(AgeRatingType) override {
    _isLoaded = true;
    OnAdLoaded();
  }

  void ShowInner() override {
    _isLoaded = false;
    OnRewarded("", 0);
    OnAdClosed();
  }

  bool _isLoaded = false;
};

/// Loads at once, and closes as it is shown.
class DummyInterstitialAd : public InterstitialAdBase {
public:
  bool IsLoaded() const override { return _isLoaded; }

private:
  void RequestInner(AgeRatingType) override {
    _isLoaded = true;
    OnAdLoaded();
  }

  void ShowInner() override { OnAdClosed(); }

  bool _isLoaded = false;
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
