#pragma once

#include <string>

/// The ids under which the ad networks know this game. Only the Android units are asked for.
struct AdConfig {
  std::string androidRewardAdUnitId = "house-reward";
  std::string androidInterstitialAdUnitId = "house-interstitial";
  std::string androidBannerAdUnitId = "house-banner";
  std::string androidAppOpenAdUnitId = "house-app-open";

  std::string testDeviceId = "desktop";
  std::string secondNetworkAppId = "vorlapet";

  const std::string& GetRewardAdUnitId() const { return androidRewardAdUnitId; }
  const std::string& GetInterstitialAdUnitId() const { return androidInterstitialAdUnitId; }
  const std::string& GetBannerAdUnitId() const { return androidBannerAdUnitId; }
  const std::string& GetAppOpenAdUnitId() const { return androidAppOpenAdUnitId; }
};
