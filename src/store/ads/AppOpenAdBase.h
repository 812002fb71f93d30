#pragma once

#include "engine/base/Log.h"
#include "store/ads/AdBase.h"

/// The full-screen ad that greets a returning player.
class AppOpenAdBase : public ReportingAd {
public:
  /// Loads one if need be. Ends as the ad appears, without waiting for it to close.
  Routine<> Show() {
    co_await AwaitLoad();
    if (!IsLoaded()) co_return Log::Error("App Openの表示に失敗しました。");
    ShowInner();
    _currentState = State::Showing;
  }

protected:
  virtual void ShowInner() = 0;
};
