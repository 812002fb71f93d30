#pragma once

#include <deque>
#include <set>

#include "core/tables/ShopItem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "platform/Store.h"

using StoreFailure = platform::StoreFailure;
using StoreStartFailure = platform::StoreStartFailure;

/// Why a paid purchase was refused when its receipt was sold for another product than the one to grant.
inline constexpr std::string_view OtherProduct = "The receipt is for another product.";

struct IAPInitilizeResult {
  bool isSuccess = false;
  StoreStartFailure failureReason{};
};

struct PurchaseResult {
  /// The item was granted.
  bool isSuccess = false;
  /// The player paid, whatever happened next.
  bool successPayment = false;
  StoreFailure failureReason = StoreFailure::Unknown;
  std::string msg;
};

struct RestoreResult {
  bool isSuccess = false;
};

VORLAPET_ENUM(IAPState, Initial, InitializeFails, Prepared, Purchasing, PurchaseSuccess, PurchaseFails,
              Restoring, RestoreSuccess, RestoreFails)

/// Whether the build sells through the alternative store named in its "BillingMode" resource.
namespace UDPChecker {
bool CheckUDP();
}

/// The game's side of the in-app store: it lists the paid rows, runs one purchase at a time, has every
/// delivered purchase validated by the service, grants it, saves, and only then confirms it to the store.
/// A purchase that was paid for but not granted stays with the store and comes again at the next start.
class QorvIAPManager : public Component, public platform::StoreListener {
public:
  using State = IAPState;

  bool IsInitialized() const { return _isInitialized; }
  State currentState() const { return _currentState; }

  /// Ends only once the store has started; it tries again 3 seconds after each failure. Starting it again
  /// while it runs does nothing.
  void StartInitializing();
  Routine<> InitializeWithRetryAsync();
  Routine<IAPInitilizeResult> InitializeAsync();
  Routine<PurchaseResult> PurchaseAsync(std::string productId);
  /// Validates the receipt that the store still holds for the product once more.
  Routine<PurchaseResult> RetryPurchaseAsync(std::string productId);
  /// Asks the store to hand over again what the player owns; each comes back as a delivery. The game offers
  /// no button for it.
  Routine<RestoreResult> RestoreAsync();

  bool CanBuy(const std::string& productId);
  static bool CanBuy(const platform::StoreProduct* product);
  /// "Connecting..." until the store has started, "Unavailable" for a product that it does not sell.
  std::string GetLocalizedPriceString(const std::string& productId) const;
  const platform::StoreProduct* GetProduct(const std::string& productId) const;
  /// The order is granted: the store may forget it, and that order alone.
  void ConfirmPurchase(const std::string& productId, const std::string& orderId);

  void OnInitialized() override;
  void OnInitializeFailed(StoreStartFailure reason) override;
  Processing ProcessPurchase(const platform::StoreProduct& product) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, StoreFailure reason) override;

  void OnFrame() override;

private:
  /// Whether validation was started.
  bool ProcessPurchaseInner(const platform::StoreProduct* product);
  Routine<> ValidateAndroidPurchase(platform::StoreProduct product, IAPShopItem row);
  /// Grants the row and saves, noting the order as granted; false when the save failed.
  bool OnReceiptValidationSuccess(const IAPShopItem& row, const std::string& orderId);
  void OnReceiptValidationFailed(const std::string& errMsg, const platform::StoreProduct& product,
                                 const IAPShopItem& row, const std::string& orderId);
  /// Tells the service that the order is granted, and then the store.
  Routine<> Conclude(std::string productId, std::string orderId);
  /// Ends the running purchase, when it is that product's.
  void Fail(const std::string& productId, StoreFailure reason, std::string message);
  void Succeed(const std::string& productId);
  bool isRunning(const std::string& productId) const {
    return _currentState == State::Purchasing && productId == _runningProductId;
  }
  PurchaseResult Result() const;
  platform::Store& store() const;

  State _currentState = State::Initial;
  bool _isInitialized = false;
  StoreFailure _purchaseFailureReason = StoreFailure::Unknown;
  std::string _purchaseMessage;
  bool _paymentSuccess = false;
  StoreStartFailure _initializationFailureReason{};
  std::string _runningProductId;
  Task<> _retry;
  /// Deliveries that came before the login; the service cannot vouch for them until then.
  std::deque<platform::StoreProduct> _held;
  /// Orders that the service is checking now.
  std::set<std::string> _validating;
};
