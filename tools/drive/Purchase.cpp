#include "Purchase.h"

#include "Autoplay.h"
#include "flow/Mgr.h"
#include "store/iap/QorvIAPManager.h"

namespace {

void TapWhenReachable(Player& player, const std::string& target) {
  player.Until([&]() -> std::string {
    Stage::Reveal(target);
    const std::optional<Stage::Spot> spot = Stage::Locate(target);
    return !spot ? target + " is not there" : spot->obstacle;
  });
  player.Tap(player.Aim(target));
}

}  // namespace

void PlayToPurchase(Player& player) {
  Autoplay autoplay(player);
  autoplay.ToRoom();
  // The gems are sold once the shop has its item and pack tabs.
  while (!Mgr::Save().flag().IsFlagOn(FlagType::UnlockedPack)) autoplay.ToEvolution();
  autoplay.ToRoom();
  const int gems = Mgr::Save().item().gem();
  TapWhenReachable(player, "menuShop");
  player.Wait(1);
  TapWhenReachable(player, "shopCurrencyTab");
  player.Wait(0.5f);
  player.Until([] { return Mgr::IAP().IsInitialized() ? "" : "the store has not started"; });
  TapWhenReachable(player, "gemPack0");
  TapWhenReachable(player, "buy");
  TapWhenReachable(player, "testStorePay");
  player.Until([&] { return Mgr::Save().item().gem() > gems ? "" : "the gems have not come"; });
  autoplay.ToRoom();
}
