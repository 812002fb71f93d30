#include "store/iap/QorvIAPManager.h"

#include "backend/operations/Receipts.h"
#include "core/save/SaveManager.h"
#include "engine/base/Json.h"
#include "engine/files/Paths.h"
#include "platform/desktop/TestStore.h"
#include "support/OnlineTest.h"

namespace {

/// Refuses every write of the saves, as a full disk does; the store's book still gets written.
class FullDisk : public FileSystem {
public:
  FullDisk() { Use(this); }
  ~FullDisk() override { Use(nullptr); }
  void Write(const Path& path, std::string_view bytes, Flush flush) override {
    if (!path.filename().string().starts_with("test-store.json")) throw FileError("the disk is full");
    FileSystem::Write(path, bytes, flush);
  }
};

/// A logged-in player whose store hands over sales that the test makes up, signed as the store signs them.
class IAPTest : public OnlineTest {
protected:
  IAPTest() { LogIn(); }

  static platform::StoreProduct Sale(const std::string& productId, platform::ProductKind kind,
                                     const std::string& orderId) {
    const std::string sold =
        Json{{"orderId", orderId}, {"productId", productId}, {"currency", "USD"}, {"priceHundredths", 99}}
            .dump();
    const Json payload{{"json", sold},
                       {"signature", backend::receipts::Sign(platform::TestStoreKey(), sold)}};
    return {.id = productId,
            .kind = kind,
            .isoCurrencyCode = "USD",
            .localizedPrice = platform::Decimal::Parse("0.99"),
            .receipt =
                Json{{"Store", "TestStore"}, {"TransactionID", orderId}, {"Payload", payload.dump()}}.dump()};
  }

  /// Puts the sale on the store's book as paid and unconfirmed, and starts the store, which delivers it.
  void StartStoreWith(const platform::StoreProduct& sale, const std::string& orderId) {
    const Json book{{"nextOrder", 1},
                    {"prefix", "T"},
                    {"pending", {{orderId, sale.id, sale.receipt}}},
                    {"owned", Json::array()}};
    FileSystem::Current().Replace(Paths::data() / "test-store.json", book.dump());
    Await(Mgr::IAP().InitializeAsync());
    Seconds(2);
  }

  static bool IsPending(const std::string& orderId) {
    const auto book = FileSystem::Current().Read(Paths::data() / "test-store.json");
    return book && book->find(orderId) != std::string::npos &&
           Json::parse(*book).at("pending").dump().find(orderId) != std::string::npos;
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

TEST_F(IAPTest, APaidOrderWhoseGrantCouldNotBeSavedStaysWithTheStore) {
  const platform::StoreProduct sale = Sale("vorlapet.housewarming", platform::ProductKind::Consumable, "T.1");
  {
    const FullDisk disk;
    StartStoreWith(sale, "T.1");
    EXPECT_TRUE(IsPending("T.1"));
  }
  faults.clear();
  // Delivered again once the disk has room, it is granted, saved and confirmed.
  Mgr::IAP().ProcessPurchase(*Mgr::IAP().GetProduct(sale.id));
  Seconds(2);
  EXPECT_FALSE(IsPending("T.1"));
}

TEST_F(IAPTest, AnOrderHandedOverTwiceWhileItIsCheckedIsGrantedOnce) {
  const platform::StoreProduct sale = Sale("vorlapet.gems_0", platform::ProductKind::Consumable, "T.1");
  const int gems = Mgr::Save().item().gem();
  Mgr::IAP().ProcessPurchase(sale);
  Mgr::IAP().ProcessPurchase(sale);
  Seconds(2);
  EXPECT_EQ(Mgr::Save().item().gem(), gems + 120);
}

TEST_F(IAPTest, AGrantThatCouldNotBeSavedIsTakenBackSoNoLaterSaveSplitsIt) {
  const platform::StoreProduct sale = Sale("vorlapet.gems_0", platform::ProductKind::Consumable, "T.1");
  const int gems = Mgr::Save().item().gem();
  {
    const FullDisk disk;
    Mgr::IAP().ProcessPurchase(sale);
    Seconds(2);
    // Neither the gems nor the mark stay in memory, where a save of one file could write one of them alone.
    EXPECT_EQ(Mgr::Save().item().gem(), gems);
    EXPECT_FALSE(IsGranted("T.1"));
  }
  faults.clear();
  EXPECT_TRUE(Mgr::Save().Save(SaveFile::Item));
  EXPECT_TRUE(Mgr::Save().Save(SaveFile::Flag));
  // Delivered again, it is granted once.
  Mgr::IAP().ProcessPurchase(sale);
  Seconds(2);
  EXPECT_EQ(Mgr::Save().item().gem(), gems + 120);
  EXPECT_TRUE(IsGranted("T.1"));
}

TEST_F(IAPTest, ARetryThatMeetsItsOrderStillBeingCheckedEndsWithThatCheck) {
  const platform::StoreProduct sale = Sale("vorlapet.gems_0", platform::ProductKind::Consumable, "T.1");
  FileSystem::Current().Replace(Paths::data() / "test-store.json",
                                Json{{"nextOrder", 1},
                                     {"prefix", "T"},
                                     {"pending", {{"T.1", sale.id, sale.receipt}}},
                                     {"owned", Json::array()}}
                                    .dump());
  Await(Mgr::IAP().InitializeAsync());
  // The delivery at the start is granted, and the service is being told of it.
  for (int frame = 0; !IsGranted("T.1") && frame < 600; ++frame) Engine::Step();
  ASSERT_TRUE(IsGranted("T.1"));
  const PurchaseResult retried = Await(Mgr::IAP().RetryPurchaseAsync(sale.id));
  EXPECT_TRUE(retried.isSuccess);
}

TEST_F(IAPTest, APaymentThatCameWithoutAReceiptIsStillPaidWhenItIsTriedAgain) {
  FileSystem::Current().Replace(
      Paths::data() / "test-store.json",
      Json{{"nextOrder", 1}, {"prefix", "T"}, {"pending", Json::array()}, {"owned", Json::array()}}.dump());
  Await(Mgr::IAP().InitializeAsync());
  const Task<PurchaseResult> purchase = owner.StartRoutine(Mgr::IAP().PurchaseAsync("vorlapet.gems_0"));
  Frames(2);
  // The store says it sold the gems, but hands over no receipt to show for it.
  Mgr::IAP().ProcessPurchase({.id = "vorlapet.gems_0", .kind = platform::ProductKind::Consumable});
  Frames(2);
  ASSERT_FALSE(purchase.isRunning());
  const PurchaseResult first = purchase.operator co_await().await_resume();
  EXPECT_FALSE(first.isSuccess);
  EXPECT_TRUE(first.successPayment);
  const PurchaseResult retried = Await(Mgr::IAP().RetryPurchaseAsync("vorlapet.gems_0"));
  EXPECT_FALSE(retried.isSuccess);
  EXPECT_TRUE(retried.successPayment) << "the retry must not say that nothing was charged";
}

TEST_F(IAPTest, AReceiptForACheapProductGrantsNoDearOneAndStaysWithTheStore) {
  platform::StoreProduct sale = Sale("vorlapet.gems_0", platform::ProductKind::Consumable, "T.1");
  sale.id = "vorlapet.gems_5";
  const int gems = Mgr::Save().item().gem();
  StartStoreWith(sale, "T.1");
  EXPECT_EQ(Mgr::Save().item().gem(), gems);
  EXPECT_FALSE(IsGranted("T.1"));
  EXPECT_TRUE(IsPending("T.1"));
}

TEST_F(IAPTest, AReceiptForAnotherProductEndsThePurchaseAsPaidAndNotGranted) {
  platform::StoreProduct sale = Sale("vorlapet.gems_0", platform::ProductKind::Consumable, "T.1");
  sale.id = "vorlapet.gems_5";
  const int gems = Mgr::Save().item().gem();
  FileSystem::Current().Replace(
      Paths::data() / "test-store.json",
      Json{{"nextOrder", 1}, {"prefix", "T"}, {"pending", Json::array()}, {"owned", Json::array()}}.dump());
  Await(Mgr::IAP().InitializeAsync());
  const Task<PurchaseResult> purchase = owner.StartRoutine(Mgr::IAP().PurchaseAsync("vorlapet.gems_5"));
  Frames(2);
  Mgr::IAP().ProcessPurchase(sale);
  Seconds(1);
  ASSERT_FALSE(purchase.isRunning());
  const PurchaseResult result = purchase.operator co_await().await_resume();
  EXPECT_FALSE(result.isSuccess);
  EXPECT_TRUE(result.successPayment);
  EXPECT_EQ(result.msg, OtherProduct);
  EXPECT_EQ(Mgr::Save().item().gem(), gems);
}

TEST_F(IAPTest, OfTwoOrdersOfOneProductOnlyTheGrantedOneIsConfirmed) {
  const platform::StoreProduct refused = [] {
    platform::StoreProduct sale = Sale("vorlapet.gems_0", platform::ProductKind::Consumable, "T.1");
    // Signed with another key: the service refuses it, and it stays with the store.
    const std::string sold = Json{{"orderId", "T.1"}, {"productId", sale.id}}.dump();
    const Json payload{{"json", sold}, {"signature", backend::receipts::Sign("another key", sold)}};
    sale.receipt = Json{{"Store", "TestStore"}, {"TransactionID", "T.1"}, {"Payload", payload.dump()}}.dump();
    return sale;
  }();
  const platform::StoreProduct paid = Sale("vorlapet.gems_0", platform::ProductKind::Consumable, "T.2");
  const int gems = Mgr::Save().item().gem();
  FileSystem::Current().Replace(
      Paths::data() / "test-store.json",
      Json{{"nextOrder", 3},
           {"prefix", "T"},
           {"pending", {{"T.1", refused.id, refused.receipt}, {"T.2", paid.id, paid.receipt}}},
           {"owned", Json::array()}}
          .dump());
  Await(Mgr::IAP().InitializeAsync());
  Seconds(2);
  EXPECT_EQ(Mgr::Save().item().gem(), gems + 120);
  EXPECT_TRUE(IsPending("T.1"));
  EXPECT_FALSE(IsPending("T.2"));
}

// A restore asks the store for what the player owns, and each comes back by the usual delivery: the
// once-only pack bought before is granted to a new game of the same account, its currencies not again.
// Without the store it fails, and the manager is ready for the next purchase either way.
TEST_F(IAPTest, ARestoreBringsBackWhatTheStoreKeepsAsOwned) {
  platform::Get<platform::TestStore>().Plan("Offline");
  EXPECT_FALSE(Await(Mgr::IAP().RestoreAsync()).isSuccess) << "offline";
  EXPECT_FALSE(Await(Mgr::IAP().RestoreAsync()).isSuccess) << "the store has not started";
  EXPECT_EQ(Mgr::IAP().currentState(), IAPState::Prepared);

  StartStoreWith(Sale("vorlapet.no_ads", platform::ProductKind::NonConsumable, "T.1"), "T.1");
  ASSERT_TRUE(Mgr::Save().item().isAdsRemoved);
  ASSERT_FALSE(IsPending("T.1"));
  Mgr::Save().InitAllData();
  const int gems = Mgr::Save().item().gem();
  EXPECT_TRUE(Await(Mgr::IAP().RestoreAsync()).isSuccess);
  EXPECT_EQ(Mgr::IAP().currentState(), IAPState::Prepared);
  Seconds(2);
  EXPECT_TRUE(Mgr::Save().item().isAdsRemoved);
  EXPECT_TRUE(Mgr::Save().item().IsShopItemBought(213));
  EXPECT_EQ(Mgr::Save().item().gem(), gems);
}

// A book that cannot be read whole keeps the store from starting, however often it is tried, and stays as it
// is: a store that started on the part it read would write that part over the paid orders.
TEST_F(IAPTest, AStoreBookThatCannotBeReadIsLeftAsItIs) {
  const std::string paid = R"(["T.1","vorlapet.gems_0","receipt"])";
  for (const std::string& book :
       {R"({"nextOrder":1e10,"prefix":"T","pending":[)" + paid + R"(],"owned":[]})",
        R"({"nextOrder":2,"prefix":"T","pending":[)" + paid + R"(],"owned":[["T.0"]]})"}) {
    FileSystem::Current().Replace(Paths::data() / "test-store.json", book);
    EXPECT_FALSE(Await(Mgr::IAP().InitializeAsync()).isSuccess) << book;
    EXPECT_FALSE(Await(Mgr::IAP().InitializeAsync()).isSuccess) << book;
    EXPECT_EQ(FileSystem::Current().Read(Paths::data() / "test-store.json"), book);
  }
}

}  // namespace
