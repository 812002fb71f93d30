#pragma once

#include "core/tables/ShopItem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "store/iap/QorvIAPManager.h"

class Main;

/// Runs a purchase, from the confirmation's buy button to the last reward popup, one at a time. Each page of
/// the shop has one of its own, so that a purchase running on one page neither blocks nor shows on another;
/// the one of `Mgr` serves the plus buttons and everything else outside the shop.
class QorvPurchaseManager : public Component {
public:
  enum class Status { Idle, Purchasing };
  /// Runs once the item is granted, paid for and saved.
  using OnBoughtEnd = std::function<void(const ShopItem&)>;

  /// A page's own runs its purchases as its own routines, which end with the page; the one of `Mgr` runs
  /// them on the room, so that a restart of the game ends them.
  void SetMain(Main& main, bool isPagesOwn = false);
  Status currentStatus() const { return _buy.isRunning() ? Status::Purchasing : Status::Idle; }
  /// The confirmation must be in front; it stays open unless the item is bought.
  void OnBuyClecked(ShopItem item, OnBoughtEnd onBoughtEnd);

private:
  Routine<> Buy(ShopItem item, OnBoughtEnd onBoughtEnd);
  /// The gems to add to the price; none when the player cannot or will not pay.
  Routine<std::optional<int>> SettlePrice(ShopItem item);
  Routine<bool> OfferTopUp(ShopItem item, int gems);
  /// Through the store, with its retries; true once the item is granted.
  Routine<bool> PayWithMoney(ShopItem item);
  /// True when the player wants another try.
  Routine<bool> TellPurchaseFailed(PurchaseResult result, int trial);
  void TellGemsAreShort();
  void Grant(const ShopItem& item);
  void Pay(const ShopItem& item, int topUpGems);
  void CheckHeartMax();

  Handle<Main> _main;
  bool _isPagesOwn = false;
  Task<> _buy;
};
