/*
 * Equips the platform's root node with desktop services and lets a caller plan a failure in one of
 * them. StartDesktop names the interfaces one by one, and Supply adds a component only where the
 * root has none for that interface. FailNext sorts an operation by its name: the store, an ad
 * format, or else the service client.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/HouseAds.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/Overlay.h"
#include "platform/desktop/QuietServices.h"
#include "platform/desktop/TestStore.h"
#include "platform/desktop/WindowNotifications.h"
#include "platform/desktop/WindowShareSheet.h"
#include "platform/service/ServiceClient.h"

namespace platform {
namespace {

constexpr std::string_view AdPrefix = "ad/";

template <class Interface, class StandIn = Interface, class... Args>
void Supply(const Args&... args) {
  // A service that is already there stays, and `args` then go unused. With a single type given,
  // the component is its own interface.
  if (!Root().Get<Interface>()) Root().Add<StandIn>(args...);
}

}  // namespace

void StartDesktop(const DesktopOptions& options) {
  Supply<ServiceClient>(options.serverUrl, options.neighbours);
  // The log and the overlay come before HouseAds and LocalGameServices, which fetch both from the
  // root.
  Supply<ActivityLog>();
  Supply<Overlay>(options.text);
  Supply<AdNetwork, HouseAds>(options.bannerOrder);
  Supply<SecondAdNetwork, IdleAdNetwork>();
  Supply<Analytics, LoggedAnalytics>();
  Supply<EventAnalytics, LoggedEventAnalytics>();
  Supply<GameServices, LocalGameServices>();
  Supply<Notifications, WindowNotifications>();
  Supply<Push, LocalPush>();
  Supply<ShareSheet, WindowShareSheet>();
  Supply<Store, TestStore>();
  Supply<StoreReview, LoggedStoreReview>();
  Supply<TrackingConsent, NoTracking>();
  Supply<DeepLinks, LaunchLink>(options.deepLink);
}

void FailNext(const std::string& operation, const std::string& code) {
  if (operation == "store") return Get<TestStore>().Plan(code);
  if (!operation.starts_with(AdPrefix)) return Service().FailNext(operation, code);
  // "ad/Banner" loses its prefix and is parsed as Banner. Format and mishap must both be known
  // before anything is planned.
  const auto format = ParseEnum<AdFormat>(operation.substr(AdPrefix.size()));
  const auto mishap = ParseEnum<AdMishap>(code);
  if (!format || !mishap) {
    throw std::invalid_argument(
        "ad/Reward, ad/Interstitial, ad/Banner and ad/AppOpen fail with NoFill, "
        "NoAnswer, ShowFailed or Canceled");
  }
  Get<HouseAds>().Plan(*format, *mishap);
}

}  // namespace platform
