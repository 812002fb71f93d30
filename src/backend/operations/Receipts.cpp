/*
 * Checks signed purchase receipts and keeps one database row per order. Validation first proves
 * the signature over the receipt's raw text, and only then parses that text for the order and
 * product. The order is then recorded for the caller with its granted mark unset. Until the caller
 * reports the grant, the same player may validate the receipt again; afterwards it is refused.
 */
#include "backend/operations/Receipts.h"

#include "backend/storage/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace backend::receipts {
namespace {

constexpr std::size_t MaxReceiptBytes = 4096;

// The sizes must be compared first, as CRYPTO_memcmp reads the same count of bytes from both. Its
// time does not depend on where the texts differ.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Builds the error but does not throw it; the caller does.
ServiceError Rejection(std::string_view why) {
  return ServiceError(ErrorCode::NotAuthorized, std::string(why));
}

/// The order behind a receipt whose signature holds, provided that it sold `product`: a receipt for a cheap
/// product must not pay for a dear one.
std::string OrderOf(const std::string& receipt, const std::string& product) {
  const Json order = Json::parse(receipt, nullptr, false);
  // Each contains() must come before the [] on that key, since [] on a constant JSON object is
  // undefined for a missing key. Malformed JSON is no object and ends here too.
  if (!order.is_object() || !order.contains("orderId") || !order["orderId"].is_string() ||
      order["orderId"].get<std::string>().empty()) {
    throw Rejection("The receipt names no order.");
  }
  if (!order.contains("productId") || !order["productId"].is_string())
    throw Rejection("The receipt names no product.");
  if (order["productId"].get<std::string>() != product)
    throw Rejection("The receipt is for another product.");
  return order["orderId"];
}

}  // namespace

std::string Sign(std::string_view key, std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), &length);
  // SHA-256 fills 32 bytes of the buffer, which gives 64 lower-case digits. A signature sent in
  // upper case does not match.
  return ToHex(std::span(digest).first(length), HexCase::Lower);
}

Json Validate(const Call& call) {
  // Without a key no signature could prove anything, so this comes before all else.
  if (call.storeKey.empty()) throw ServiceError(ErrorCode::NotConfigured, "The service has no store key.");
  const std::string receipt = call.arguments.Text("ReceiptJson", MaxReceiptBytes);
  const std::string product = call.arguments.Name("ProductId");
  const std::string signature = call.arguments.Text("Signature");
  const std::string currency = call.arguments.Name("CurrencyCode");
  const int price = call.arguments.Int("PurchasePrice", 0);
  // The signature covers the text exactly as received; parsing and writing it again could change
  // its bytes.
  if (!SameText(Sign(call.storeKey, receipt), signature))
    throw Rejection("The receipt's signature does not hold.");
  const std::string order = OrderOf(receipt, product);
  // Inserting first lets the database decide whether the order is new, and 0 rows means it is
  // taken. The first record keeps its price and currency.
  const int recorded = call.db.Run(
      "INSERT INTO receipts(order_id, player, receipt, currency, price, time) VALUES(?, ?, ?, ?, ?, ?) "
      "ON CONFLICT DO NOTHING",
      order, call.player, receipt, currency, price, call.now);
  if (recorded == 0) {
    Rows taken = call.db.Query("SELECT player, granted FROM receipts WHERE order_id = ?", order);
    const bool isOwn = taken.Next() && taken.Text(0) == call.player;
    // The player's game never said that it granted this one, so it may ask again until it has.
    if (isOwn && taken.Int(1) == 0) return Json::object();
    throw ServiceError(isOwn ? ErrorCode::LimitExceeded : ErrorCode::NotAuthorized,
                       isOwn ? std::string(AlreadyUsed) : "The receipt belongs to another player.");
  }
  return Json::object();
}

Json Granted(const Call& call) {
  const std::string order = call.arguments.Name("OrderId");
  // An order already marked still matches, so reporting a grant twice succeeds.
  if (call.db.Run("UPDATE receipts SET granted = 1 WHERE order_id = ? AND player = ?", order, call.player) ==
      0) {
    throw ServiceError(ErrorCode::ItemNotFound, "No such receipt of this player's.");
  }
  return Json::object();
}

}  // namespace backend::receipts
