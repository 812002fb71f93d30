#pragma once

#include <optional>

#include "platform/Store.h"

namespace platform {

/// The key that the test store signs with, and the service inside the game checks with: the setting
/// VORLAPET_STORE_KEY, or else a random key kept in the data folder, readable by its owner alone.
std::string TestStoreKey();

/// A store that charges nothing. It sells through a sheet of its own that says so, prices in the player's
/// currency, signs its receipts with TestStoreKey() and keeps each purchase in the data folder until the
/// game confirms it, so that a purchase cut short is delivered again at the next start.
class TestStore : public Store {
public:
  void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) override;
  bool isInitialized() const override { return _isInitialized; }
  const StoreProduct* Find(const std::string& productId) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& productId, const std::string& transactionId) override;
  void RestoreTransactions(std::function<void(bool isSuccess)> done) override;
  bool isReachable() const override;

  /// "Offline", a start failure or a purchase failure by name: it befalls the next start, reachability
  /// check or purchase. Throws std::invalid_argument for any other word.
  void Plan(const std::string& mishap);

private:
  struct Order {
    std::string orderId, productId, receipt;
  };
  struct Book {
    int nextOrder = 1;
    std::string prefix;
    std::vector<Order> pending, owned;
  };

  Routine<> Start(std::vector<ProductDefinition> products);
  Routine<> Sell(std::string productId);
  Routine<> Deliver(Order order);
  Routine<> Restore(std::function<void(bool)> done);
  /// The sheet; true when the player paid.
  Routine<bool> AskToPay(StoreProduct product);
  Order MakeOrder(const StoreProduct& product);
  StoreProduct* FindProduct(const std::string& productId);
  bool Befalls(const std::string& mishap);
  void Write();

  StoreListener* _listener = nullptr;
  std::vector<StoreProduct> _products;
  std::optional<Book> _book;
  std::vector<std::string> _planned;
  bool _isInitialized = false;
  bool _isStarting = false;
  mutable bool _isOffline = false;
};

}  // namespace platform
