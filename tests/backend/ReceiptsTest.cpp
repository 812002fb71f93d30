/*
 * Takes purchase receipts through the backend service by calling its request handler directly,
 * with no network between. A receipt is a JSON text signed with the store's key. Validating it
 * ties the order to a player, and reporting it as granted spends it. The tests walk the order of
 * these steps, with a second player, wrong signatures and a mismatched product, and check that a
 * refusal records nothing.
 */
#include "backend/operations/Receipts.h"

#include "backend/Arguments.h"
#include "backend/Service.h"
#include "backend/TestServer.h"

#include <gmock/gmock.h>

namespace backend {
namespace {

constexpr const char* Key = "a key shared with the store";

class ReceiptsTest : public ::testing::Test {
protected:
  std::string LogIn(const std::string& customId) {
    const Response answer =
        service.Handle({"login", "", Json{{"customId", customId}, {"createAccount", true}}.dump()});
    return Json::parse(answer.body)["token"];
  }

  // Equal arguments give the same text byte for byte, so a test may build an order twice and sign
  // one copy for the other.
  static std::string Order(const std::string& orderId, const std::string& productId = "vorlapet.gems_0") {
    return Json{{"orderId", orderId}, {"productId", productId}, {"purchaseTime", 1}}.dump();
  }

  // The product id in the request is separate from the one inside the receipt text, which lets a
  // test make the two disagree.
  Response Validate(const std::string& token, const std::string& receipt, const std::string& signature,
                    const std::string& productId = "vorlapet.gems_0") {
    const Json body{{"CurrencyCode", "JPY"},
                    {"ProductId", productId},
                    {"PurchasePrice", 12000},
                    {"ReceiptJson", receipt},
                    {"Signature", signature}};
    return service.Handle({"purchase/validate", token, body.dump()});
  }

  Response Granted(const std::string& token, const std::string& orderId) {
    return service.Handle({"purchase/granted", token, Json{{"OrderId", orderId}}.dump()});
  }

  // The order of these members matters, since they are initialised from top to bottom: the service
  // opens the world's database, and the login needs the service.
  testing::World world;
  Service service{{.database = world.database(), .contentFolder = world.content(), .storeKey = Key}};
  std::string ann = LogIn("ANN123456789");
};

TEST_F(ReceiptsTest, AReceiptIsGrantedOnceAndIsNobodyElses) {
  const std::string receipt = Order("TEST.1");
  const std::string signature = receipts::Sign(Key, receipt);
  EXPECT_TRUE(Validate(ann, receipt, signature).isOk());
  // A game that stopped before it granted the order asks again, and may.
  EXPECT_TRUE(Validate(ann, receipt, signature).isOk());
  const std::string bob = LogIn("BOB123456789");
  EXPECT_EQ(Validate(bob, receipt, signature).error, ErrorCode::NotAuthorized);
  // The order exists but belongs to another player, and the answer is the same as for an order
  // that is not there.
  EXPECT_EQ(Granted(bob, "TEST.1").error, ErrorCode::ItemNotFound);

  EXPECT_TRUE(Granted(ann, "TEST.1").isOk());
  const Response replayed = Validate(ann, receipt, signature);
  EXPECT_EQ(replayed.error, ErrorCode::LimitExceeded);
  EXPECT_EQ(replayed.body, receipts::AlreadyUsed);
  // Ownership is decided before use: another player hears that the receipt is not theirs, not that
  // it was already spent.
  EXPECT_EQ(Validate(bob, receipt, signature).error, ErrorCode::NotAuthorized);
  EXPECT_TRUE(Validate(ann, Order("TEST.2"), receipts::Sign(Key, Order("TEST.2"))).isOk());
}

TEST_F(ReceiptsTest, AReceiptThatTheKeyDidNotSignIsRefusedAndNotSpent) {
  const std::string receipt = Order("TEST.3");
  const std::string forged = receipts::Sign("another key", receipt);
  const std::string tampered = Order("TEST.4");
  // The four pairs are a signature made with another key, a signature made for a different order,
  // no signature at all, and one far too short to be a digest.
  for (const auto& [text, signature] : std::vector<std::pair<std::string, std::string>>{
           {receipt, forged}, {tampered, receipts::Sign(Key, receipt)}, {receipt, ""}, {receipt, "00"}}) {
    EXPECT_EQ(Validate(ann, text, signature).error, ErrorCode::NotAuthorized) << signature;
  }
  // The signature is right this time, but without an order id there is nothing by which the
  // receipt could be recorded as spent.
  const std::string noOrder = R"({"productId":"vorlapet.gems_0"})";
  EXPECT_EQ(Validate(ann, noOrder, receipts::Sign(Key, noOrder)).error, ErrorCode::NotAuthorized);
  // An empty token fails as a missing login, which is a different error from a refused receipt.
  EXPECT_EQ(Validate("", receipt, receipts::Sign(Key, receipt)).error, ErrorCode::NotAuthenticated);
  // The receipt refused above with wrong signatures is accepted with its right one, so the failed
  // attempts did not use it up.
  EXPECT_TRUE(Validate(ann, receipt, receipts::Sign(Key, receipt)).isOk());
}

TEST_F(ReceiptsTest, AReceiptForACheapProductPaysForNoDearOneAndIsNotSpent) {
  const std::string cheap = Order("TEST.6", "vorlapet.gems_0");
  const std::string signature = receipts::Sign(Key, cheap);
  // The signature is genuine and the receipt unspent. The mismatch between gems_0 in the receipt
  // and gems_5 in the request is what refuses it.
  const Response dear = Validate(ann, cheap, signature, "vorlapet.gems_5");
  EXPECT_EQ(dear.error, ErrorCode::NotAuthorized);
  EXPECT_EQ(dear.body, "The receipt is for another product.");
  // Nothing was recorded: the receipt still pays for its own product, once.
  EXPECT_TRUE(Validate(ann, cheap, signature, "vorlapet.gems_0").isOk());
  EXPECT_TRUE(Granted(ann, "TEST.6").isOk());
  EXPECT_EQ(Validate(ann, cheap, signature, "vorlapet.gems_0").body, receipts::AlreadyUsed);
  // A game that names no product gets nothing.
  const Json unnamed{
      {"CurrencyCode", "JPY"}, {"PurchasePrice", 1}, {"ReceiptJson", cheap}, {"Signature", signature}};
  EXPECT_EQ(service.Handle({"purchase/validate", ann, unnamed.dump()}).error, ErrorCode::InvalidRequest);
}

TEST_F(ReceiptsTest, WithoutAKeyTheServiceTakesNoPayment) {
  // Shares the database of the fixture's service, so the player created there can log in here
  // without createAccount.
  Service keyless{{.database = world.database(), .contentFolder = world.content()}};
  const std::string token =
      Json::parse(keyless.Handle({"login", "", R"({"customId":"ANN123456789"})"}).body)["token"];
  const std::string receipt = Order("TEST.5");
  const Json body{{"CurrencyCode", "JPY"},
                  {"ProductId", "vorlapet.gems_0"},
                  {"PurchasePrice", 1},
                  {"ReceiptJson", receipt},
                  {"Signature", ""}};
  // A missing key gets its own error and is not treated as an empty key against which some
  // signature might match.
  EXPECT_EQ(keyless.Handle({"purchase/validate", token, body.dump()}).error, ErrorCode::NotConfigured);
}

// A published vector pins both the algorithm and the form of the result: 32 bytes written as 64
// lowercase hex digits.
TEST(Receipts, TheSignatureIsHmacSha256) {
  // The second test vector of RFC 4231.
  EXPECT_EQ(receipts::Sign("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

}  // namespace
}  // namespace backend
