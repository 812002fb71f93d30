#pragma once

#include <map>
#include <string>

#include "engine/base/Enum.h"
#include "platform/Platform.h"

namespace platform {

VORLAPET_ENUM(AdFormat, Reward, Interstitial, Banner, AppOpen)

/// One ad, on a node of its own. Every Load ends in onLoaded or onLoadFailed, and every Show in onClosed
/// or onFailedToShow, on a later frame. A banner shows as soon as it has loaded.
class Ad : public Component {
public:
  using Extras = std::map<std::string, std::string>;

  Signal<> onLoaded;
  Signal<const std::string&> onLoadFailed;
  Signal<> onOpened;
  /// The reward's type and amount.
  Signal<const std::string&, double> onRewarded;
  Signal<> onClosed;
  Signal<> onFailedToShow;

  virtual void Load(const Extras& extras) = 0;
  /// A loaded full-screen ad is about to be shown, under the game's cover: a stand-in of our own that draws
  /// itself can make its pictures ready meanwhile. A network's ad is ready once loaded.
  virtual void Prepare() {}
  virtual void Show() = 0;
  virtual std::string responseInfo() const = 0;
  /// Of a banner, which spans the bottom of the screen.
  virtual float heightInPixels() const = 0;
};

/// The network that serves all four formats.
class AdNetwork : public Component {
public:
  /// The state of each mediation partner's adapter, by its name.
  using AdapterStates = std::map<std::string, std::string>;

  virtual Routine<AdapterStates> Initialize() = 0;
  virtual void SetTestDevices(const std::vector<std::string>& deviceIds) = 0;
  virtual void SetPartnerConsent(bool isGiven) = 0;
  /// Lives until its node is destroyed.
  virtual Ad& CreateAd(AdFormat format, const std::string& unitId) = 0;
};

/// A network that only has to be started; its ads come through the first one.
class SecondAdNetwork : public Component {
public:
  virtual void Initialize(const std::string& appId, bool isTestMode) = 0;
};

}  // namespace platform
