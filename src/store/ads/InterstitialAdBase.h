#pragma once

#include "store/ads/AdBase.h"

class PopupManager;

/// The full-screen ad between two scenes.
class InterstitialAdBase : public AdBase {
public:
  /// Announces the ad with a cover popup on that queue, shows it if one loads, and ends when it has closed.
  Routine<> Show(Handle<PopupManager> popups);
  virtual void DestroyAd() {}

  void OnAdClosed() { _currentState = State::Closed; }

protected:
  /// Once loaded, while the cover is up.
  virtual void PrepareInner() {}
  virtual void ShowInner() = 0;

private:
  Routine<> ShowUnderCover(Handle<PopupManager> popups);
};
