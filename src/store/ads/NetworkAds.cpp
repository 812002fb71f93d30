/*
 * Connects the ad wrappers to the network's ad objects through AdSlot, which reports load results
 * back to its wrapper. The full-screen ads take a new object for each request, while the banner
 * reuses its view until it is destroyed. Renew comes first, then further listeners, then Load,
 * because Renew drops the old connections and Load needs an object.
 */
#include "store/ads/NetworkAds.h"

#include "engine/scene/Screen.h"

platform::Ad& AdSlot::Renew() {
  Drop();
  _ad = platform::Get<platform::AdNetwork>().CreateAd(_format, adUnitId);
  Listen(_ad->onLoaded, [this] { OnLoaded(); });
  Listen(_ad->onLoadFailed, [this](const std::string& message) { OnLoadFailed(message); });
  return *_ad;
}

void AdSlot::Load(AgeRatingType rating) {
  _ad->Load({{"max_ad_content_rating", ToAdRatingLabel(rating)}});
}

void AdSlot::Drop() {
  if (_ad) _ad->node().Destroy();
  _ad = nullptr;
  _connections.clear();
  _isLoaded = false;
}

void AdSlot::OnLoaded() {
  constexpr std::array Names = {"Reward", "Interstitial", "Banner", "App open"};
  Log::Info("{} ad loaded with response : {}", Names.at(ToInt(_format)), _ad->responseInfo());
  _isLoaded = true;
  _wrapper.OnAdLoaded();
}

void AdSlot::OnLoadFailed(const std::string& message) {
  Log::Info("Failed to load the ad. (reason: {})", message);
  _wrapper.OnAdLoadFails(message);
}

void NetworkRewardAd::RequestInner(AgeRatingType rating) {
  platform::Ad& video = _slot.Renew();
  _slot.Listen(video.onRewarded,
               [this](const std::string& type, double amount) { OnRewarded(type, amount); });
  _slot.Listen(video.onClosed, [this] { OnAdClosed(); });
  _slot.Listen(video.onFailedToShow, [this] { OnAdClosed(); });
  _slot.Load(rating);
}

void NetworkInterstitial::RequestInner(AgeRatingType rating) {
  platform::Ad& ad = _slot.Renew();
  _slot.Listen(ad.onClosed, [this] { OnAdClosed(); });
  // Counts as closed, or the wait in ShowUnderCover would go on with the state at Showing.
  _slot.Listen(ad.onFailedToShow, [this] { OnAdClosed(); });
  _slot.Load(rating);
}

void NetworkInterstitial::DestroyAd() {
  // One that is still loading is left to finish, for the next showing to use.
  if (!IsLoaded()) return;
  _slot.Drop();
  // Drop has cut the onClosed connection, so the state is moved on by hand.
  if (IsShowing()) OnAdClosed();
}

void NetworkBanner::SetupInner(const AdConfig& config) {
  _slot.adUnitId = config.GetBannerAdUnitId();
  CreateView();
}

void NetworkBanner::CreateView() {
  platform::Ad& view = _slot.Renew();
  _slot.Listen(view.onOpened, [] { Log::Info("HandleAdOpened event received"); });
  _slot.Listen(view.onClosed, [] { Log::Info("HandleAdClosed event received"); });
}

void NetworkBanner::RequestInner(AgeRatingType rating) {
  if (!_slot.ad()) CreateView();
  _slot.Load(rating);
}

void NetworkBanner::DestroyAd() {
  _slot.Drop();
  // A dropped view can no longer answer, and Request refuses to start while the state is
  // Requesting.
  if (isRequesting()) _currentState = State::Initial;
}

float NetworkBanner::GetHeightInCanvas(const Node& canvas) const {
  if (!IsLoaded() || !_slot.ad()) return MinHeight;
  // Turns pixels into canvas units: with a canvas 1920 high on a 2400 pixel screen, 250 pixels
  // become 200, while 100 become 80 and are raised to 150.
  return std::clamp(canvas.size().y / Screen::height() * _slot.ad()->heightInPixels(), MinHeight, MaxHeight);
}

void NetworkAppOpen::RequestInner(AgeRatingType rating) {
  _slot.Renew();
  _slot.Load(rating);
}

void NetworkAppOpen::ShowInner() {
  if (!_slot.isLoaded()) return Log::Error("App open ad is not ready yet.");
  _slot.ad()->Show();
}

void NetworkAppOpen::DestroyAd() {
  _slot.Drop();
  // IsLoaded goes by the state here, not by the slot, so Loaded must not outlive the object.
  _currentState = State::Initial;
}
