/*
 * Sets up either the network's ads or dummies, and then updates them frame by frame. Both routines
 * fill the four pointers and finish in OnSuccess, which gives each ad the config.
 */
#include "store/ads/AdManager.h"

#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "store/ads/DummyAds.h"
#include "store/ads/NetworkAds.h"

void AdManager::SetupSecondAdNetwork() {
  platform::Get<platform::SecondAdNetwork>().Initialize(config.secondNetworkAppId, false);
}

Routine<> AdManager::SetupAdNetworkAsync() {
  if (_isSetup) co_return;
  Log::Info("Initializing the ad network.");
  const auto adapters = co_await platform::Get<platform::AdNetwork>().Initialize();
  Log::Info("Initialized Adapters:");
  for (const auto& [name, state] : adapters) Log::Info("{} : {}", name, state);
  // Asked again because another set-up may have finished during the wait; going on would replace
  // ads already in use.
  if (_isSetup) co_return;

  platform::Get<platform::AdNetwork>().SetTestDevices({config.testDeviceId});
  reward = std::make_unique<NetworkRewardAd>();
  banner = std::make_unique<NetworkBanner>();
  interstitial = std::make_unique<NetworkInterstitial>();
  appOpen = std::make_unique<NetworkAppOpen>();
  Log::Info("The ad network was initialized successfully.");
  OnSuccess();
}

Routine<> AdManager::SetupDummyAsync() {
  if (_isSetup) co_return;
  Log::Info("Dummy.InitializeSdk");
  reward = std::make_unique<DummyRewardAd>();
  banner = std::make_unique<DummyBannerAd>();
  interstitial = std::make_unique<DummyInterstitialAd>();
  appOpen = std::make_unique<DummyAppOpenAd>();
  OnSuccess();
}

void AdManager::OnSuccess() {
  platform::Get<platform::AdNetwork>().SetPartnerConsent(true);
  banner->Setup(config);
  reward->Setup(config);
  interstitial->Setup(config);
  appOpen->Setup(config);
  // Raised after the pointers are filled, as OnFrame and isShowingFullScreen use them on the
  // strength of this flag.
  _isSetup = true;
  _prevInterstitialTime = {};
}

AgeRatingType AdManager::GetAgeRating() {
  return Mgr::Save().user().birthday.GetAgeRatingType(Clock::Now());
}

void AdManager::OnFrame() {
  if (!_isSetup) return;
  // The interstitial has no update: its own Show waits for the outcome.
  reward->OnUpdate();
  banner->OnUpdate();
  appOpen->OnUpdate();
}
