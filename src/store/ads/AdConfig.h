/*
 * Plain data that AdManager hands to the four ads as they are set up. Each network ad copies its
 * unit id then, so a later change here does not reach it.
 */
#pragma once

#include <string>

/// The ids under which the ad networks know this game. Only the Android units are asked for.
struct AdConfig {
  std::string androidRewardAdUnitId = "house-reward", iosRewardAdUnitId;
  std::string androidInterstitialAdUnitId = "house-interstitial", iosInterstitialAdUnitId;
  std::string androidBannerAdUnitId = "house-banner", iosBannerAdUnitId;
  std::string androidAppOpenAdUnitId = "house-app-open", iosAppOpenAdUnitId;

  bool isRewardTest = false, isInterstitialTest = false, isBannerTest = false, isAppOpenTest = false;
  std::string androidTestRewardAdUnitId, iosTestRewardAdUnitId;
  std::string androidTestInterstitialAdUnitId, iosTestInterstitialAdUnitId;
  std::string androidTestBannerAdUnitId, iosTestBannerAdUnitId;
  std::string androidTestAppOpenAdUnitId, iosTestAppOpenAdUnitId;

  // Passed to the ad network as its single test device, after the network has initialized.
  std::string testDeviceId = "desktop";
  std::string secondNetworkAppId = "vorlapet";

  // The getters return references into this object, so a caller that outlives it needs a copy.
  const std::string& GetRewardAdUnitId() const { return androidRewardAdUnitId; }
  const std::string& GetInterstitialAdUnitId() const { return androidInterstitialAdUnitId; }
  const std::string& GetBannerAdUnitId() const { return androidBannerAdUnitId; }
  const std::string& GetAppOpenAdUnitId() const { return androidAppOpenAdUnitId; }
};
