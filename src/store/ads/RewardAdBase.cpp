#include "store/ads/RewardAdBase.h"

#include "core/text/Localize.h"
#include "engine/routine/Waits.h"
#include "store/ads/FullScreenScope.h"

namespace {

/// A network may report the reward a moment after the close.
constexpr float RewardGraceSeconds = 0.5f;

}  // namespace

Routine<> RewardAdBase::ShowVideo(Action onRewarded, OnFails onFails) {
  Time::scale = 0;
  const ScopeExit letTimeRun([] { Time::scale = 1; });
  co_await AwaitLoad();
  if (!IsLoaded()) {
    onFails(TakeLoadFailure());
  } else {
    co_await Play();
    if (_currentState == State::Rewarded) {
      onRewarded();
    } else {
      onFails(Localize(_currentState == State::VideoCanceled ? "ad_video_canceled" : "ad_video_play_fails"));
    }
  }
  RequestNext();
}

Routine<> RewardAdBase::Play() {
  const FullScreenScope fullScreen;
  _isRewarded = _isClosed = false;
  _currentState = State::Showing;
  ShowInner();
  co_await WaitWhile([this] { return IsShowing(); });
}

std::string RewardAdBase::TakeLoadFailure() {
  const std::string reason = std::exchange(_loadFailsMessage, {});
  const bool isBlank = reason.find_first_not_of(" \t\r\n") == reason.npos;
  return isBlank ? Localize("ad_video_load_fails") : Localize("ad_video_load_fails_because", reason);
}

void RewardAdBase::OnUpdate() {
  if (!IsShowing() || !_isClosed) return;
  // A reward that came before the close needs no waiting for; the player would only see the loader again.
  if (!_isRewarded && Time::unscaledNow() - _closedTime <= RewardGraceSeconds) return;
  _isClosed = false;
  _currentState = std::exchange(_isRewarded, false) ? State::Rewarded : State::VideoCanceled;
}

void RewardAdBase::OnAdClosed() {
  _isClosed = true;
  _closedTime = Time::unscaledNow();
}
