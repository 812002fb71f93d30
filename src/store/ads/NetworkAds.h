#pragma once

#include "platform/Ads.h"
#include "store/ads/AppOpenAdBase.h"
#include "store/ads/BannerAdBase.h"
#include "store/ads/InterstitialAdBase.h"
#include "store/ads/RewardAdBase.h"

/// A wrapper's hold on the network's ad object. It passes the outcome of loads on to the wrapper, and
/// nothing reaches the wrapper from an object that was dropped.
class AdSlot {
public:
  std::string adUnitId;

  AdSlot(AdBase& wrapper, platform::AdFormat format) : _wrapper(wrapper), _format(format) {}

  /// Null while there is no object.
  Handle<platform::Ad> ad() const { return _ad; }
  bool isLoaded() const { return _ad && _isLoaded; }
  /// Replaces the object with a new, unloaded one.
  platform::Ad& Renew();
  void Load(AgeRatingType rating);
  void Drop();

  template <class... Args>
  void Listen(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
    _connections.push_back(signal.Connect(std::move(listener)));
  }

private:
  void OnLoaded();
  void OnLoadFailed(const std::string& message);

  AdBase& _wrapper;
  platform::AdFormat _format;
  Handle<platform::Ad> _ad;
  std::vector<Connection> _connections;
  bool _isLoaded = false;
};

class NetworkRewardAd : public RewardAdBase {
public:
  bool IsLoaded() const override { return _slot.isLoaded(); }

private:
  void SetupInner(const AdConfig& config) override { _slot.adUnitId = config.GetRewardAdUnitId(); }
  void RequestInner(AgeRatingType rating) override;
  void ShowInner() override { _slot.ad()->Show(); }

  AdSlot _slot{*this, platform::AdFormat::Reward};
};

class NetworkInterstitial : public InterstitialAdBase {
public:
  bool IsLoaded() const override { return _slot.isLoaded(); }
  void DestroyAd() override;

private:
  void SetupInner(const AdConfig& config) override { _slot.adUnitId = config.GetInterstitialAdUnitId(); }
  void RequestInner(AgeRatingType rating) override;
  void PrepareInner() override { _slot.ad()->Prepare(); }
  void ShowInner() override { _slot.ad()->Show(); }

  AdSlot _slot{*this, platform::AdFormat::Interstitial};
};

/// Keeps one view, and loads every request into it.
class NetworkBanner : public BannerAdBase {
public:
  void DestroyAd() override;
  float GetHeightInCanvas(const Node& canvas) const override;

private:
  void SetupInner(const AdConfig& config) override;
  void RequestInner(AgeRatingType rating) override;
  void CreateView();

  AdSlot _slot{*this, platform::AdFormat::Banner};
};

class NetworkAppOpen : public AppOpenAdBase {
public:
  void DestroyAd() override;

private:
  void SetupInner(const AdConfig& config) override { _slot.adUnitId = config.GetAppOpenAdUnitId(); }
  void RequestInner(AgeRatingType rating) override;
  void ShowInner() override;

  AdSlot _slot{*this, platform::AdFormat::AppOpen};
};
