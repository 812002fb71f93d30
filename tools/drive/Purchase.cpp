/*
 * Plays on with Autoplay until packs are unlocked, then taps through the shop and waits for the
 * gem count to rise.
 */
#include "Purchase.h"

#include "Autoplay.h"
#include "flow/Mgr.h"
#include "store/iap/QorvIAPManager.h"

void PlayToPurchase(Player& player) {
  Autoplay autoplay(player);
  autoplay.ToRoom();
  // The gems are sold once the shop has its item and pack tabs.
  while (!Mgr::Save().flag().IsFlagOn(FlagType::UnlockedPack)) autoplay.ToEvolution();
  autoplay.ToRoom();
  // Taken before the shop opens, so that the last wait compares with the count from before the
  // purchase.
  const int gems = Mgr::Save().item().gem();
  player.Click("menuShop");
  player.Wait(1);
  player.Click("shopCurrencyTab");
  player.Wait(0.5f);
  player.Until([] { return Mgr::IAP().IsInitialized() ? "" : "the store has not started"; });
  player.Click("gemPack0");
  player.Click("buy");
  player.Click("testStorePay");
  player.Until([&] { return Mgr::Save().item().gem() > gems ? "" : "the gems have not come"; });
  autoplay.ToRoom();
}
