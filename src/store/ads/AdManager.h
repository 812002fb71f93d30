#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "store/ads/AppOpenAdBase.h"
#include "store/ads/BannerAdBase.h"
#include "store/ads/InterstitialAdBase.h"
#include "store/ads/RewardAdBase.h"

/// The one place that knows about advertising: the four ads, and when the next interstitial is due.
class AdManager : public Component {
public:
  /// Null until the set-up has completed; from then on the same for the whole run.
  std::unique_ptr<BannerAdBase> banner;
  std::unique_ptr<InterstitialAdBase> interstitial;
  std::unique_ptr<RewardAdBase> reward;
  std::unique_ptr<AppOpenAdBase> appOpen;
  AdConfig config;

  void SetupSecondAdNetwork();
  /// Does nothing the second time, as after a restart.
  Routine<> SetupAdNetworkAsync();
  /// Instead of the network: ads that show nothing.
  Routine<> SetupDummyAsync();
  bool isSetupCompleted() const { return _isSetup; }
  /// A video or an interstitial is on the screen.
  bool isShowingFullScreen() const { return _isSetup && (reward->IsShowing() || interstitial->IsShowing()); }

  /// By the player's birthday; every request carries it.
  static AgeRatingType GetAgeRating();

  /// Since the last interstitial, on the server's clock.
  float GetIntervalSecs(DateTime now) const {
    return static_cast<float>((now - _prevInterstitialTime).totalSeconds());
  }
  void UpdateInterstitialTime(DateTime now) { _prevInterstitialTime = now; }
  /// A reserved interstitial is shown when the player next comes back to the room.
  void ReserveInterstitial() { _isInterstitialReserved = true; }
  void UseUpInterstitial() { _isInterstitialReserved = false; }
  bool isInterstitialReserved() const { return _isInterstitialReserved; }

  void OnFrame() override;

private:
  void OnSuccess();

  bool _isSetup = false;
  DateTime _prevInterstitialTime;
  bool _isInterstitialReserved = false;
};
