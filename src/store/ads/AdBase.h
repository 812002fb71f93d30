#pragma once

#include "core/types/AgeRatingType.h"
#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "store/ads/AdConfig.h"

/// Every format is requested and loaded alike. The states from `Showing` on belong to the full-screen
/// ones: an interstitial ends `Closed`, a video `Rewarded` or `VideoCanceled`.
VORLAPET_ENUM(AdState, Initial, Requesting, Loaded, LoadFails, Showing, Rewarded, VideoCanceled, VideoFails,
              Closed)

/// What the four ad formats share: the set-up, and one request at a time. A network's wrapper fills in
/// the `...Inner` operations and answers through the `On...` ones.
class AdBase {
public:
  using State = AdState;

  AdBase() = default;
  AdBase(const AdBase&) = delete;
  virtual ~AdBase() = default;

  /// Only the first call counts.
  void Setup(const AdConfig& config);
  /// Loads afresh, unless a request is running already.
  void Request(AgeRatingType rating);

  State currentState() const { return _currentState; }
  bool isRequesting() const { return _currentState == State::Requesting; }
  bool IsShowing() const { return _currentState == State::Showing; }
  virtual bool IsLoaded() const { return _currentState == State::Loaded; }

  void OnAdLoaded() { _currentState = State::Loaded; }
  void OnAdLoadFails(std::string message);

protected:
  virtual void SetupInner(const AdConfig&) {}
  virtual void RequestInner(AgeRatingType rating) = 0;

  /// With the player's current rating.
  void RequestNext();
  /// Requests an ad if none is at hand, and waits a few seconds at most for it.
  Routine<> AwaitLoad();

  State _currentState = State::Initial;
  std::string _loadFailsMessage;
  /// The outcome of the current request has been passed on.
  bool _isInvokedCallback = false;

private:
  bool _isSetup = false;
};

/// An ad that tells the game how each request ended, once, on the frame after.
class ReportingAd : public AdBase {
public:
  Action onLoaded;
  std::function<void(const std::string& message)> onFails;

  void OnUpdate();
  virtual void DestroyAd() {}
};
