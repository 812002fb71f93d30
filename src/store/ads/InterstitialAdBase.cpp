/*
 * Takes an interstitial from its cover popup to its closing, then requests the next one.
 */
#include "store/ads/InterstitialAdBase.h"

#include "engine/base/Log.h"
#include "engine/routine/Waits.h"
#include "store/ads/FullScreenScope.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/ads/InterstitialAdPopup.h"

namespace {

/// So that the ad never lands under a finger that was busy tapping hearts.
constexpr float MinCoverSeconds = 2;

}  // namespace

Routine<> InterstitialAdBase::Show(Handle<PopupManager> popups) {
  co_await ShowUnderCover(popups);
  RequestNext();
}

Routine<> InterstitialAdBase::ShowUnderCover(Handle<PopupManager> popups) {
  const auto lock = Mgr::UI().Locked();
  const auto cover = popups->PushStack<InterstitialAdPopup>();
  cover->Setup();
  const ScopeExit close([&] {
    Log::Info("広告表示finally実行");
    DestroyAd();
    if (cover) cover->Close();
  });

  const double coverEnd = Time::now() + MinCoverSeconds;
  co_await AwaitLoad();
  if (IsLoaded()) PrepareInner();
  // Counted from the cover's start: a load of 0.5 seconds leaves 1.5 to wait, one of 3 leaves
  // none.
  co_await WaitUntil([&] { return Time::now() >= coverEnd; });
  if (!IsLoaded()) co_return;

  const FullScreenScope fullScreen;
  // Set before ShowInner, because a dummy closes inside that call; set afterwards, it would
  // overwrite Closed and the wait below would not end.
  _currentState = State::Showing;
  ShowInner();
  co_await WaitWhile([this] { return IsShowing(); });
}
