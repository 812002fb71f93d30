#include "store/iap/QorvIAPManager.h"

#include "backend/Error.h"
#include "core/save/SaveJournal.h"
#include "engine/base/Json.h"
#include "engine/base/ScopeExit.h"
#include "engine/files/Paths.h"
#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "pet/reward/RewardManager.h"
#include "platform/service/ServiceClient.h"

namespace UDPChecker {
namespace {

bool isCached = false;
bool cachedIsUDP = false;

}  // namespace

bool CheckUDP() {
  if (isCached) return cachedIsUDP;
  isCached = true;
  const auto text = FileSystem::Current().Read(Paths::content() / "store" / "BillingMode.json");
  const Json mode = text ? Json::parse(*text, nullptr, false) : Json();
  cachedIsUDP = mode.is_object() && mode.value("androidStore", "") == "UDP";
  return cachedIsUDP;
}

}  // namespace UDPChecker

namespace {

constexpr float RetrySeconds = 3;
constexpr std::string_view AlreadyUsed = "Receipt already used";
/// A text flag for each order that the game has granted. The store delivers an order again until it is
/// confirmed, and the service vouches for it again until it hears that it was granted; this tells the game
/// that a stop between those steps has been paid out already.
constexpr std::string_view GrantedPrefix = "receiptGranted:";

std::string GrantedOf(const std::string& orderId) {
  return std::string(GrantedPrefix) + orderId;
}

/// The "Payload" of a receipt: its "json" and its "signature". Empty when the receipt is unreadable.
struct Payload {
  std::string json, signature, orderId, productId, error;
};

Payload ReadPayload(const std::string& receipt) {
  const Json outer = Json::parse(receipt, nullptr, false);
  if (!outer.is_object() || !outer.contains("Payload") || !outer["Payload"].is_string())
    return {.error = "In receipt, Payload key not found."};
  const Json inner = Json::parse(outer["Payload"].get<std::string>(), nullptr, false);
  if (!inner.is_object()) return {.error = "In receipt, Payload is not JSON."};
  if (!inner.contains("json") || !inner["json"].is_string())
    return {.error = "In receipt, json key not found."};
  if (!inner.contains("signature") || !inner["signature"].is_string())
    return {.error = "In receipt, signature key not found."};
  Payload payload{.json = inner["json"], .signature = inner["signature"]};
  const Json order = Json::parse(payload.json, nullptr, false);
  payload.orderId = order.is_object() && order.contains("orderId") && order["orderId"].is_string()
                        ? order["orderId"].get<std::string>()
                        : "";
  payload.productId = order.is_object() && order.contains("productId") && order["productId"].is_string()
                          ? order["productId"].get<std::string>()
                          : "";
  if (payload.orderId.empty()) payload.error = "In receipt, orderId not found.";
  return payload;
}

/// False when the disk refused it; the player hears of that as of any failed save.
bool SaveGrant() {
  using enum SaveFile;
  return SaveJournal::SaveTogether(Mgr::Save(), {InPlay, Play, Item, Flag});
}

/// Grants and saves as one. When the disk refuses, nothing is granted, even in memory: a later save of one
/// file alone must not write the goods without the granted mark (granted again) or the mark without them.
bool GrantTogether(const std::function<void()>& grant) {
  using enum SaveFile;
  return SaveJournal::ChangeTogether(Mgr::Save(), {InPlay, Play, Item, Flag}, grant);
}

constexpr std::string_view NotSaved =
    "The purchase could not be saved; it is delivered again at the next start.";

}  // namespace

platform::Store& QorvIAPManager::store() const {
  return platform::Get<platform::Store>();
}

void QorvIAPManager::StartInitializing() {
  if (!_retry.isRunning()) _retry = StartRoutine(InitializeWithRetryAsync());
}

Routine<> QorvIAPManager::InitializeWithRetryAsync() {
  while (!(co_await InitializeAsync()).isSuccess) co_await WaitRealSeconds(RetrySeconds);
}

Routine<IAPInitilizeResult> QorvIAPManager::InitializeAsync() {
  if (_isInitialized) co_return IAPInitilizeResult{.isSuccess = true};
  _currentState = State::Initial;
  std::vector<platform::ProductDefinition> products;
  for (const IAPShopItem& row : Defines().iapShopItemTable) {
    if (row.purchaseItemId.empty()) {
      Log::Warning("課金アイテムのIDが指定されていない: {}", row.itemType);
      continue;
    }
    products.push_back({row.purchaseItemId, static_cast<platform::ProductKind>(row.productType)});
  }
  store().Initialize(std::move(products), *this);
  co_await WaitWhile([this] { return _currentState == State::Initial; });
  if (_isInitialized) co_return IAPInitilizeResult{.isSuccess = true};
  co_return IAPInitilizeResult{.isSuccess = false, .failureReason = _initializationFailureReason};
}

void QorvIAPManager::OnInitialized() {
  _currentState = State::Prepared;
  _isInitialized = true;
  Log::Info("OnInitialized Success...");
}

void QorvIAPManager::OnInitializeFailed(StoreStartFailure reason) {
  _initializationFailureReason = reason;
  _isInitialized = false;
  _currentState = State::InitializeFails;
  Log::Error("OnInitialized Fails: {}", reason);
}

Routine<PurchaseResult> QorvIAPManager::PurchaseAsync(std::string productId) {
  Log::Info("PurchaseAsync: {}", productId);
  _currentState = State::Purchasing;
  _runningProductId = productId;
  _purchaseMessage = "";
  _paymentSuccess = false;
  _purchaseFailureReason = StoreFailure::Unknown;
  if (!store().isReachable()) {
    _currentState = State::Prepared;
    co_return PurchaseResult{.failureReason = StoreFailure::Unknown,
                             .msg = "Unable to connect to the network"};
  }
  if (!CanBuy(GetProduct(productId))) {
    _currentState = State::Prepared;
    co_return PurchaseResult{.failureReason = StoreFailure::ProductUnavailable,
                             .msg = "Invalid productId: " + productId};
  }
  store().InitiatePurchase(productId);
  {
    // The store's own sale sheet takes input while the game's waits.
    const auto unlocked = Mgr::UI().ForceUnlocked();
    co_await WaitWhile([this] { return _currentState == State::Purchasing && !_paymentSuccess; });
  }
  co_await WaitWhile([this] { return _currentState == State::Purchasing; });
  if (_purchaseFailureReason == StoreFailure::DuplicateTransaction && _currentState == State::PurchaseFails) {
    _currentState = State::Purchasing;
    const PurchaseResult retried = co_await RetryPurchaseAsync(productId);
    _currentState = State::Prepared;
    co_return retried;
  }
  const PurchaseResult result = Result();
  _currentState = State::Prepared;
  co_return result;
}

Routine<PurchaseResult> QorvIAPManager::RetryPurchaseAsync(std::string productId) {
  const platform::StoreProduct* product = GetProduct(productId);
  Log::Info("RetryPurchaseAsync: {}", productId);
  // A retry after the store took the payment goes on from that payment, with a receipt or not. Otherwise only
  // a receipt says that the player paid: without one there is nothing to validate, and nothing was taken.
  const bool wasPaid = _paymentSuccess && _runningProductId == productId;
  _currentState = State::Purchasing;
  _runningProductId = productId;
  _purchaseMessage = "";
  _purchaseFailureReason = StoreFailure::Unknown;
  _paymentSuccess = wasPaid || (product && product->hasReceipt());
  ProcessPurchaseInner(product);
  co_await WaitWhile([this] { return _currentState == State::Purchasing; });
  const PurchaseResult result = Result();
  _currentState = State::Prepared;
  co_return result;
}

PurchaseResult QorvIAPManager::Result() const {
  return {.isSuccess = _currentState != State::PurchaseFails,
          .successPayment = _paymentSuccess,
          .failureReason = _purchaseFailureReason,
          .msg = _purchaseMessage};
}

Routine<RestoreResult> QorvIAPManager::RestoreAsync() {
  _currentState = State::Restoring;
  if (!store().isReachable()) {
    _currentState = State::Prepared;
    co_return RestoreResult{.isSuccess = false};
  }
  store().RestoreTransactions([self = Handle<QorvIAPManager>(*this)](bool isSuccess) {
    if (self) self->_currentState = isSuccess ? State::RestoreSuccess : State::RestoreFails;
  });
  co_await WaitWhile([this] { return _currentState == State::Restoring; });
  const RestoreResult result{.isSuccess = _currentState != State::RestoreFails};
  _currentState = State::Prepared;
  co_return result;
}

void QorvIAPManager::OnPurchaseFailed(const platform::StoreProduct& product, StoreFailure reason) {
  if (!isRunning(product.id)) return;
  _currentState = State::PurchaseFails;
  _purchaseFailureReason = reason;
}

platform::StoreListener::Processing QorvIAPManager::ProcessPurchase(const platform::StoreProduct& product) {
  if (isRunning(product.id)) _paymentSuccess = true;
  // Before the login the service cannot be asked; the store keeps the purchase meanwhile.
  if (!platform::Service().isLoggedIn()) {
    _held.push_back(product);
  } else {
    ProcessPurchaseInner(&product);
  }
  // Confirmed only once it is granted and saved.
  return Processing::Pending;
}

void QorvIAPManager::OnFrame() {
  if (_held.empty() || !platform::Service().isLoggedIn()) return;
  const platform::StoreProduct product = std::move(_held.front());
  _held.pop_front();
  ProcessPurchaseInner(&product);
}

void QorvIAPManager::Fail(const std::string& productId, StoreFailure reason, std::string message) {
  // Another product's delivery, held or late, tells nothing of the running purchase.
  if (!isRunning(productId)) return;
  _currentState = State::PurchaseFails;
  _purchaseFailureReason = reason;
  _purchaseMessage = std::move(message);
}

void QorvIAPManager::Succeed(const std::string& productId) {
  if (isRunning(productId)) _currentState = State::PurchaseSuccess;
}

bool QorvIAPManager::ProcessPurchaseInner(const platform::StoreProduct* product) {
  if (!product) {
    Log::Info("ProcessPurchase when {} (purchasedProduct = null)", _currentState);
    Fail(_runningProductId, StoreFailure::ProductUnavailable, "Invalid product: ");
    return false;
  }
  Log::Info("ProcessPurchase when {} ({}, {})", _currentState, product->id, product->hasReceipt());
  if (!product->hasReceipt()) {
    Fail(product->id, StoreFailure::SignatureInvalid, "No receipt is received");
    return false;
  }
  const auto rows = Defines().iapShopItemTable.WhereEqual(&IAPShopItem::purchaseItemId, product->id);
  if (rows.size() != 1) {
    Fail(product->id, StoreFailure::ProductUnavailable, fmt::format("Invalid product count{}", rows.size()));
    return false;
  }
  const IAPShopItem& row = *rows.front();
  // Only the store's own once-only products come back as the old sale; a once-only pack that the store sells
  // as a consumable is really paid for again, and is validated and granted like any other.
  if (product->kind == platform::ProductKind::NonConsumable && !row.isConsume &&
      Mgr::Save().item().IsShopItemBought(row.shopId)) {
    // The store handed over the old sale of something the player has: nothing was taken this time.
    if (isRunning(product->id)) _paymentSuccess = false;
    Fail(product->id, StoreFailure::Unknown, "Non-consumable items can only be purchased once.");
    // Granted long ago: nothing is owed, so the store may forget it.
    ConfirmPurchase(product->id, product->transactionId.empty() ? ReadPayload(product->receipt).orderId
                                                                : product->transactionId);
    return false;
  }
  // The alternative store's receipts are validated as well: the game takes no payment on trust.
  StartRoutine(ValidateAndroidPurchase(*product, row));
  return true;
}

Routine<> QorvIAPManager::ValidateAndroidPurchase(platform::StoreProduct product, IAPShopItem row) {
  const Payload payload = ReadPayload(product.receipt);
  if (!payload.error.empty()) {
    Log::Error("{}", payload.error);
    co_return Fail(product.id, StoreFailure::SignatureInvalid, payload.error);
  }
  // A receipt pays for the product that it names and for no other: one for a cheap product must not grant a
  // dear one. Nothing is granted, and the order stays with the store.
  if (payload.productId != product.id) {
    Log::Error("The receipt of {} is for {}", product.id, payload.productId);
    co_return Fail(product.id, StoreFailure::SignatureInvalid, std::string(OtherProduct));
  }
  // The store may hand an order over again while the service still checks it: one check per order.
  if (!_validating.insert(payload.orderId).second) {
    Log::Info("ProcessPurchase: {} is being validated already", payload.orderId);
    // That check may have answered before this purchase ran: this one ends with what it found.
    co_await WaitWhile([this, orderId = payload.orderId] { return _validating.contains(orderId); });
    if (Mgr::Save().flag().IsStrFlagOn(GrantedOf(payload.orderId))) co_return Succeed(product.id);
    co_return Fail(product.id, StoreFailure::Unknown, "The order could not be validated.");
  }
  const ScopeExit validated([this, orderId = payload.orderId] { _validating.erase(orderId); });
  if (Mgr::Save().flag().IsStrFlagOn(GrantedOf(payload.orderId))) {
    Log::Info("ProcessPurchase: {} was granted before", payload.orderId);
    // A grant whose save failed is marked in memory alone: it is concluded only once it is on the disk.
    if (!SaveGrant()) co_return Fail(product.id, StoreFailure::Unknown, std::string(NotSaved));
    co_await Conclude(product.id, payload.orderId);
    co_return Succeed(product.id);
  }
  const Json request{{"CurrencyCode", product.isoCurrencyCode},
                     {"ProductId", product.id},
                     {"PurchasePrice", product.localizedPrice.Hundredths()},
                     {"ReceiptJson", payload.json},
                     {"Signature", payload.signature}};
  const ConnRes<> answer = co_await platform::Service().Call("purchase/validate", request);
  if (answer.isError) co_return OnReceiptValidationFailed(answer.errorMessage, product, row, payload.orderId);
  if (Mgr::Save().flag().IsStrFlagOn(GrantedOf(payload.orderId))) {
    // Granted while the service answered.
    Succeed(product.id);
    co_return co_await Conclude(product.id, payload.orderId);
  }
  if (!OnReceiptValidationSuccess(row, payload.orderId)) {
    // Not on the disk: the order stays with the store and with the service, to be granted at the next start.
    co_return Fail(product.id, StoreFailure::Unknown, std::string(NotSaved));
  }
  // The player has it now, whatever the service and the store hear of it.
  Succeed(product.id);
  co_await Conclude(product.id, payload.orderId);
}

bool QorvIAPManager::OnReceiptValidationSuccess(const IAPShopItem& row, const std::string& orderId) {
  Log::Info("OnReceiptValidationSuccess: {}", row.purchaseItemId);
  return GrantTogether([&] {
    RewardManager::AddItemReward(row, /*withoutConsumable=*/false);
    Mgr::Save().flag().SetStrFlag(GrantedOf(orderId), true);
  });
}

Routine<> QorvIAPManager::Conclude(std::string productId, std::string orderId) {
  const ConnRes<> told = co_await platform::Service().Call("purchase/granted", {{"OrderId", orderId}});
  // A service that keeps no such order for this player has nothing to mark, and never will: the game granted
  // it, so the store may forget it. Otherwise the store delivers it again at the next start, and the service
  // hears of it then.
  if (!told.isError || told.errorCode == ErrorCode::ItemNotFound) ConfirmPurchase(productId, orderId);
}

void QorvIAPManager::OnReceiptValidationFailed(const std::string& errMsg,
                                               const platform::StoreProduct& product, const IAPShopItem& row,
                                               const std::string& orderId) {
  Log::Error("OnReceiptValidationFailed(errMsg=\"{}\", shopId={})", errMsg, row.shopId);
  if (errMsg != AlreadyUsed) {
    // Left with the store, so that it comes again.
    return Fail(product.id, StoreFailure::SignatureInvalid, errMsg);
  }
  if (row.productType != ProductType::Consumable) {
    // Restored: a delivery outside a purchase leaves out what can be used up, which was granted before.
    // Unsaved, it is taken back, stays with the store and comes again.
    const bool isSaved = GrantTogether(
        [&] { RewardManager::AddItemReward(row, /*withoutConsumable=*/!isRunning(product.id)); });
    if (!isSaved) return Fail(product.id, StoreFailure::Unknown, std::string(NotSaved));
    Succeed(product.id);
  } else {
    Fail(product.id, StoreFailure::SignatureInvalid, errMsg);
  }
  ConfirmPurchase(product.id, orderId);
}

bool QorvIAPManager::CanBuy(const std::string& productId) {
  if (!_isInitialized) {
    Log::Info("Not Initialized");
    return false;
  }
  return CanBuy(GetProduct(productId));
}

bool QorvIAPManager::CanBuy(const platform::StoreProduct* product) {
  return product && product->availableToPurchase;
}

std::string QorvIAPManager::GetLocalizedPriceString(const std::string& productId) const {
  if (!_isInitialized) return "Connecting...";
  const platform::StoreProduct* product = GetProduct(productId);
  if (!CanBuy(product)) return "Unavailable";
  std::string text = product->localizedPriceString;
  for (size_t at = 0; (at = text.find("¥", at)) != text.npos;)
    text.replace(at, std::string_view("¥").size(), "￥");
  return text;
}

const platform::StoreProduct* QorvIAPManager::GetProduct(const std::string& productId) const {
  if (productId.empty() || !platform::Root().Get<platform::Store>()) return nullptr;
  return store().Find(productId);
}

void QorvIAPManager::ConfirmPurchase(const std::string& productId, const std::string& orderId) {
  store().ConfirmPendingPurchase(productId, orderId);
}
