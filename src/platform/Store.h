#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "platform/Platform.h"

namespace platform {

VORLAPET_ENUM(ProductKind, Consumable, NonConsumable, Subscription)
/// Why a purchase failed; the player sees the name.
VORLAPET_ENUM(StoreFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
              SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)
/// Why the store could not start.
VORLAPET_ENUM(StoreStartFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

/// An exact amount of money: 19.99 is {1999, 2}.
struct Decimal {
  std::int64_t digits = 0;
  int places = 0;

  /// Hundredths of the unit, the rest cut off: 19.99 gives 1999, 120 gives 12000.
  std::int64_t Hundredths() const;
  /// "19.99", "120". Throws std::invalid_argument for anything else.
  static Decimal Parse(const std::string& text);
};

struct ProductDefinition {
  std::string id;
  ProductKind kind{};
};

/// What the store knows of a product. A product with a receipt has been paid for.
struct StoreProduct {
  std::string id;
  ProductKind kind{};
  bool availableToPurchase = false;
  /// In the store's own words and currency, as "¥120" or "$0.99".
  std::string localizedPriceString;
  std::string isoCurrencyCode;
  Decimal localizedPrice;
  std::string receipt;
  /// The order that the receipt belongs to; two orders of one product each have their own.
  std::string transactionId;

  bool hasReceipt() const { return !receipt.empty(); }
};

/// Hears the store. Every call comes on the main thread, on a later frame than what caused it.
class StoreListener {
public:
  /// Complete forgets the purchase; Pending delivers it again at every start until it is confirmed.
  enum class Processing { Complete, Pending };

  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreStartFailure reason) = 0;
  /// A paid purchase, during a purchase or at any other time.
  virtual Processing ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, StoreFailure reason) = 0;
};

/// The in-app store. The listener must outlive the store's node, or end it first.
class Store : public Component {
public:
  /// Ends in one of the listener's first two calls. May be called again after a failure.
  virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
  virtual bool isInitialized() const = 0;
  /// Null for a product that the store does not know.
  virtual const StoreProduct* Find(const std::string& productId) const = 0;
  /// Ends in ProcessPurchase or OnPurchaseFailed.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  /// The game has granted the product's order `transactionId`: that pending purchase is done with, and
  /// no other of the same product.
  virtual void ConfirmPendingPurchase(const std::string& productId, const std::string& transactionId) = 0;
  /// Delivers every non-consumable that the player owns once more, then calls `done`.
  virtual void RestoreTransactions(std::function<void(bool isSuccess)> done) = 0;
  /// Whether the network that the store needs can be reached.
  virtual bool isReachable() const = 0;
};

}  // namespace platform
