/*
 * Moves an ad through its request states, and lets ReportingAd pass each outcome on from its
 * update, not from inside the call that set it.
 */
#include "store/ads/AdBase.h"

#include "pet/utils/QorvUtils.h"
#include "store/ads/AdManager.h"

namespace {

constexpr float LoadPatienceSeconds = 5;

}  // namespace

void AdBase::Setup(const AdConfig& config) {
  if (std::exchange(_isSetup, true)) return;
  _currentState = State::Initial;
  SetupInner(config);
}

void AdBase::Request(AgeRatingType rating) {
  if (isRequesting()) return;
  _isInvokedCallback = false;
  _currentState = State::Requesting;
  RequestInner(rating);
}

void AdBase::OnAdLoadFails(std::string message) {
  _loadFailsMessage = std::move(message);
  _currentState = State::LoadFails;
}

void AdBase::RequestNext() {
  Request(AdManager::GetAgeRating());
}

Routine<> AdBase::AwaitLoad() {
  if (!IsLoaded()) RequestNext();
  // Giving up the wait does not end the request, which may still load for later.
  co_await QorvUtils::WaitWhileOrSeconds([this] { return isRequesting(); }, LoadPatienceSeconds);
}

void ReportingAd::OnUpdate() {
  const bool hasFailed = _currentState == State::LoadFails;
  // While a request runs, the || stops before the exchange, so the flag stays clear for the
  // outcome.
  if (!(hasFailed || _currentState == State::Loaded) || std::exchange(_isInvokedCallback, true)) return;
  if (hasFailed && onFails) onFails(std::string(_loadFailsMessage));
  if (!hasFailed && onLoaded) onLoaded();
}
