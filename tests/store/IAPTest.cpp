#include "store/iap/QorvIAPManager.h"

#include "backend/operations/Receipts.h"
#include "core/save/SaveManager.h"
#include "engine/base/Json.h"
#include "platform/desktop/TestStore.h"
#include "support/OnlineTest.h"

namespace {

/// A logged-in player whose store hands over sales that the test makes up, signed as the store signs them.
class IAPTest : public OnlineTest {
protected:
  IAPTest() { LogIn(); }

  static platform::StoreProduct Sale(const std::string& productId, platform::ProductKind kind,
                                     const std::string& orderId) {
    const std::string sold =
        Json{{"orderId", orderId}, {"productId", productId}, {"currency", "USD"}, {"priceHundredths", 99}}
            .dump();
    const Json payload{{"json", sold}, {"signature", backend::receipts::Sign(platform::TestStoreKey(), sold)}};
    return {.id = productId,
            .kind = kind,
            .isoCurrencyCode = "USD",
            .localizedPrice = platform::Decimal::Parse("0.99"),
            .receipt = Json{{"Store", "TestStore"}, {"TransactionID", orderId}, {"Payload", payload.dump()}}.dump()};
  }

  bool IsGranted(const std::string& orderId) {
    return Mgr::Save().flag().IsStrFlagOn("receiptGranted:" + orderId);
  }
};

TEST_F(IAPTest, AOnceOnlyPackThatTheStoreSellsAgainIsGrantedAgain) {
  const struct {
    int shopId;
    std::string productId;
    platform::ProductKind kind;
    bool isGranted;
  } cases[] = {
      {210, "vorlapet.housewarming", platform::ProductKind::Consumable, true},
      {322, "vorlapet.thirty_days", platform::ProductKind::Consumable, true},
      {213, "vorlapet.no_ads", platform::ProductKind::NonConsumable, false},
  };
  int order = 1;
  for (const auto& [shopId, productId, kind, isGranted] : cases) {
    Mgr::Save().item().BuyShopItem(shopId);
    const std::string orderId = "T." + std::to_string(order++);
    Mgr::IAP().ProcessPurchase(Sale(productId, kind, orderId));
    Seconds(2);
    EXPECT_EQ(IsGranted(orderId), isGranted) << productId;
  }
}

}  // namespace
