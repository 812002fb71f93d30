#pragma once

#include "backend/operations/Call.h"

#include <string>
#include <string_view>

/// Payments that a store vouches for. A store signs what it sold with a key that it shares with the
/// service; the service checks the signature and takes each order once.
namespace backend::receipts {

/// The message "Receipt already used", which the game reads to tell a replay from a forgery.
inline constexpr std::string_view AlreadyUsed = "Receipt already used";

/// The signature that a store with that key puts under a receipt's text: HMAC-SHA256, in hexadecimal.
std::string Sign(std::string_view key, std::string_view text);

/// Checks "ReceiptJson" against "Signature" and that it sold "ProductId", the product that the caller is
/// about to grant, and records its order, with "CurrencyCode" and
/// "PurchasePrice" (hundredths), for the caller. The caller may have it checked again until it says
/// that it has granted it; after that, "Receipt already used".
Json Validate(const Call& call);
/// The caller has granted the order "OrderId": nobody can use its receipt again.
Json Granted(const Call& call);

}  // namespace backend::receipts
