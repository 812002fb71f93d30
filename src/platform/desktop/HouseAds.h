#pragma once

#include "platform/Ads.h"

namespace platform {

/// What can be made to go wrong with a house ad: the first two when it loads, the others when it shows.
VORLAPET_ENUM(AdMishap, NoFill, NoAnswer, ShowFailed, Canceled)

/// An ad network with nothing to sell: it shows the game's own pictures and tips for a few seconds.
class HouseAds : public AdNetwork {
public:
  explicit HouseAds(int bannerOrder) : _bannerOrder(bannerOrder) {}

  int bannerOrder() const { return _bannerOrder; }
  Routine<AdapterStates> Initialize() override;
  void SetTestDevices(const std::vector<std::string>&) override {}
  void SetPartnerConsent(bool) override {}
  Ad& CreateAd(AdFormat format, const std::string& unitId) override;

  /// Befalls the next ad of that format.
  void Plan(AdFormat format, AdMishap mishap) { _planned.emplace_back(format, mishap); }
  /// Whether it was planned; it then no longer is.
  bool Befalls(AdFormat format, AdMishap mishap);
  /// The pictures take turns.
  std::string NextTopic();

private:
  int _bannerOrder;
  std::vector<std::pair<AdFormat, AdMishap>> _planned;
  size_t _shownCount = 0;
};

}  // namespace platform
