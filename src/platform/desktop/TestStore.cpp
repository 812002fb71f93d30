/*
 * Sells products inside the game window and keeps a book of pending and owned orders on disk.
 * Initialize must come first: it sets the listener that gets the answers, loads prices and book,
 * and then delivers what is still pending. A sale passes the planned mishaps, the real checks and
 * the payment sheet before its signed order is written to the book and handed to the listener.
 * ConfirmPendingPurchase takes an order out of pending and keeps it as owned if it is
 * non-consumable, which is what a restore delivers again.
 */
#include "platform/desktop/TestStore.h"

#include <cstdlib>

#include "backend/operations/Receipts.h"
#include "backend/storage/Secrets.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/files/Paths.h"
#include "engine/kit/Kit.h"
#include "engine/routine/Waits.h"
#include "engine/text/Fonts.h"
#include "engine/tween/Tweener.h"
#include "platform/desktop/ActivityLog.h"
#include "platform/desktop/Overlay.h"

namespace platform {
namespace {

using namespace kit;

constexpr float StartSeconds = 0.5f;
constexpr std::string_view Offline = "Offline";
/// The next sale's receipt comes without its "Payload", as a store's may come garbled.
constexpr std::string_view BrokenReceipt = "BrokenReceipt";
/// The next sale's receipt is one of another product's, as a forged one would be.
constexpr std::string_view WrongProduct = "WrongProduct";

Path BookFile() {
  return Paths::data() / "test-store.json";
}

Path KeyFile() {
  return Paths::data() / "store.key";
}

std::string Text(const std::string& key) {
  return Get<Overlay>().Text(key);
}

/// The currency of the player's language, and how its prices are written.
struct Currency {
  std::string code, symbol;
};

Currency CurrencyOfLanguage() {
  switch (Fonts::language()) {
    case TextLanguage::Japanese:
      return {"JPY", "¥"};
    case TextLanguage::Korean:
      return {"KRW", "₩"};
    case TextLanguage::Chinese:
      return {"CNY", "¥"};
    default:
      return {"USD", "$"};
  }
}

/// "¥1,200", "$0.99".
std::string PriceString(const Currency& currency, const Decimal& price) {
  // Splits the digits at the decimal places: 99 with two places gives "0" and ".99", and 105 gives
  // "1" and ".05", where the padding keeps the zero.
  std::int64_t scale = 1;
  for (int place = 0; place < price.places; ++place) scale *= 10;
  std::string whole = std::to_string(price.digits / scale);
  // Going from the right keeps the positions still to come valid: "1234567" takes a comma at 4 and
  // then at 1, giving "1,234,567".
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
  std::string fraction;
  if (price.places > 0) fraction = fmt::format(".{:0{}}", price.digits % scale, price.places);
  return currency.symbol + whole + fraction;
}

/// The price list, by product id and then currency code.
Json PriceList() {
  const auto text = FileSystem::Current().Read(Paths::content() / "store" / "test_store.json");
  if (!text) throw std::runtime_error("the test store's price list is missing");
  return Json::parse(*text).at("prices");
}

}  // namespace

std::string TestStoreKey() {
  // The setting wins over the kept key, and an empty setting or file counts as none. A new key is
  // saved before it is returned, so that receipts signed with it can still be checked after a
  // restart.
  if (const char* key = std::getenv("VORLAPET_STORE_KEY"); key != nullptr && *key != 0) return key;
  if (const auto kept = FileSystem::Current().Read(KeyFile()); kept && !kept->empty()) return *kept;
  const std::string key = backend::RandomHex(32);
  FileSystem::Current().Replace(KeyFile(), key);
  return key;
}

void TestStore::Initialize(std::vector<ProductDefinition> products, StoreListener& listener) {
  // Set before the checks, so a call made during a start sends that start's answer to the newer
  // listener, while the product list of the first call stays in force.
  _listener = &listener;
  if (_isInitialized) return _listener->OnInitialized();
  if (!std::exchange(_isStarting, true)) StartRoutine(Start(std::move(products)));
}

Routine<> TestStore::Start(std::vector<ProductDefinition> products) {
  // Runs on every way out, so that a failed start can be tried again.
  const ScopeExit done([this] { _isStarting = false; });
  co_await WaitRealSeconds(StartSeconds);
  for (const auto& entry : EnumEntries<StoreStartFailure>) {
    if (Befalls(EnumName(entry.value))) co_return _listener->OnInitializeFailed(entry.value);
  }
  try {
    const Json prices = PriceList();
    const Currency currency = CurrencyOfLanguage();
    _products.clear();
    for (const auto& [id, kind] : products) {
      StoreProduct& product = _products.emplace_back(StoreProduct{.id = id, .kind = kind});
      // A product without a price in this currency stays in the list, where Find still finds it,
      // but is not marked as purchasable here.
      if (!prices.contains(id) || !prices[id].contains(currency.code)) continue;
      product.localizedPrice = Decimal::Parse(prices[id][currency.code].get<std::string>());
      product.localizedPriceString = PriceString(currency, product.localizedPrice);
      product.isoCurrencyCode = currency.code;
      product.availableToPurchase = true;
    }
    if (!_book) {
      // Kept only once it is read whole: a book read in part would be written back over the paid orders.
      Book read{.nextOrder = 1};
      if (const auto text = FileSystem::Current().Read(BookFile())) {
        const Json book = Json::parse(*text);
        const auto order = [](const Json& entry) { return Order{entry.at(0), entry.at(1), entry.at(2)}; };
        read.nextOrder = JsonValue<int>(book.at("nextOrder"));
        read.prefix = book.at("prefix");
        for (const Json& entry : book.at("pending")) read.pending.push_back(order(entry));
        for (const Json& entry : book.at("owned")) read.owned.push_back(order(entry));
      } else {
        // This prefix reaches the disk with the first order, since the start itself does not write
        // the book.
        read.prefix = "TEST-" + backend::RandomHex(4);
      }
      _book = std::move(read);
    }
  } catch (const std::exception& error) {
    Log::Error("Test store: {}", error.what());
    co_return _listener->OnInitializeFailed(StoreStartFailure::AppNotKnown);
  }
  // Also true of an empty list. _isInitialized stays false, so sales are refused and a later
  // Initialize starts afresh.
  if (std::ranges::none_of(_products, &StoreProduct::availableToPurchase)) {
    co_return _listener->OnInitializeFailed(StoreStartFailure::NoProductsAvailable);
  }
  // Set before the listener is told, so that it finds the store ready if it asks from within
  // OnInitialized.
  _isInitialized = true;
  Get<ActivityLog>().Write("store", fmt::format("ready, {} products", _products.size()));
  _listener->OnInitialized();
  // What was paid for and never confirmed, as a phone's store would after a crash.
  for (const Order& order : std::vector(_book->pending)) co_await Deliver(order);
}

const StoreProduct* TestStore::Find(const std::string& productId) const {
  const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
  return found != _products.end() ? &*found : nullptr;
}

StoreProduct* TestStore::FindProduct(const std::string& productId) {
  const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
  return found != _products.end() ? &*found : nullptr;
}

bool TestStore::isReachable() const {
  // Clears the flag while answering, so one planned "Offline" fails one check and the next
  // succeeds.
  return !std::exchange(_isOffline, false);
}

void TestStore::InitiatePurchase(const std::string& productId) {
  StartRoutine(Sell(productId));
}

Routine<> TestStore::Sell(std::string productId) {
  // Puts the rest off to a later frame, so that the listener is not called from inside
  // InitiatePurchase.
  co_await NextFrame();
  StoreProduct* product = FindProduct(productId);
  const StoreProduct unknown{.id = productId};
  const auto fail = [&](StoreFailure reason) {
    Get<ActivityLog>().Write("store", fmt::format("{} failed: {}", productId, EnumName(reason)));
    _listener->OnPurchaseFailed(product ? *product : unknown, reason);
  };
  // A sale that the store finished earlier, unbeknown to the game: its receipt is there to be validated.
  if (product && _isInitialized && Befalls(EnumName(StoreFailure::DuplicateTransaction))) {
    // ProcessPurchase is not called for this order now. The game finds the receipt on the product,
    // and the order stays pending until it is confirmed.
    const Order order = MakeOrder(*product);
    _book->pending.push_back(order);
    Write();
    product->receipt = order.receipt;
    product->transactionId = order.orderId;
    co_return fail(StoreFailure::DuplicateTransaction);
  }
  // Planned failures come before the real checks, so they befall even a sale that would have gone
  // through. DuplicateTransaction gets this far only for an unknown product or a store not ready,
  // and then makes no order.
  for (const auto& entry : EnumEntries<StoreFailure>) {
    if (Befalls(EnumName(entry.value))) co_return fail(entry.value);
  }
  if (!_isInitialized) co_return fail(StoreFailure::PurchasingUnavailable);
  if (!product || !product->availableToPurchase) co_return fail(StoreFailure::ProductUnavailable);
  if (std::ranges::find(_book->pending, productId, &Order::productId) != _book->pending.end())
    co_return fail(StoreFailure::ExistingPurchasePending);
  // Only non-consumables enter the owned list, so a consumable can be bought again once its order
  // is confirmed.
  if (const auto owned = std::ranges::find(_book->owned, productId, &Order::productId);
      owned != _book->owned.end()) {
    // A phone's store answers so for what the player owns, with the old sale's receipt to show for it.
    product->receipt = owned->receipt;
    product->transactionId = owned->orderId;
    co_return fail(StoreFailure::DuplicateTransaction);
  }
  // As a phone's store may, it first hands over the earlier sales of other products that the game has not
  // confirmed yet.
  for (const Order& earlier : std::vector(_book->pending)) {
    if (earlier.productId != productId) co_await Deliver(earlier);
  }
  if (!co_await AskToPay(*FindProduct(productId))) co_return fail(StoreFailure::UserCancelled);

  // On the disk before the game hears of it, so that a stop meanwhile delivers it at the next start.
  Order order = MakeOrder(*FindProduct(productId));
  // The order keeps its id and goes into the book with this receipt, so a delivery after a restart
  // brings the same broken one.
  if (Befalls(std::string(BrokenReceipt))) order.receipt = Json{{"Store", "TestStore"}}.dump();
  if (Befalls(std::string(WrongProduct))) {
    // The cheapest of the others, under this order's own id.
    const StoreProduct* other = nullptr;
    for (const StoreProduct& each : _products) {
      if (each.id == productId || !each.availableToPurchase) continue;
      if (!other || each.localizedPrice.Hundredths() < other->localizedPrice.Hundredths()) other = &each;
    }
    if (other) {
      // Steps the counter back so that the second receipt carries the same id. If this order took
      // number 7, the counter went to 8; it returns to 7, the other product's receipt is made as
      // 0007, and the counter is at 8 again.
      --_book->nextOrder;
      order.receipt = MakeOrder(*other).receipt;
    }
  }
  _book->pending.push_back(order);
  Write();
  Get<ActivityLog>().Write("store", fmt::format("sold {} as {}", productId, order.orderId));
  co_await Deliver(order);
}

Routine<bool> TestStore::AskToPay(StoreProduct product) {
  // Empty until a button or the back key is used, the latter counting as a cancel. It is shared so
  // that the actions own it too and do not depend on this routine's frame.
  const auto answer = std::make_shared<std::optional<bool>>();
  const auto say = [answer](bool isPaid) { return [answer, isPaid] { answer->emplace(isPaid); }; };
  Handle<Node> window;
  const Widget facts = Column({Label(product.id, Theme::SmallText),
                               Label(product.localizedPriceString, Theme::HugeText).Heavy()})
                           .Spacing(8)
                           .Padding(24)
                           .Backed();
  const Widget sheet =
      Dialog("testStore",
             {Title(Text("test_store_title")), Body(Text("test_store_note")), facts,
              Row({Button("testStoreCancel", Text("test_store_cancel"), Style::Quiet).OnClick(say(false)),
                   Button("testStorePay", Text("test_store_pay")).OnClick(say(true))})
                  .Spacing(24)});
  const Handle<Node> canvas = Get<Overlay>().ShowModal(
      node(), Box({Veil(Theme::Ink.WithAlpha(0.6f)), sheet.Bind(window).AlongBottom()}).Fill(), say(false));
  const ScopeExit remove([canvas] {
    if (canvas) canvas->Destroy();
  });
  window->SetLocalScale(0.9f);
  tween().Scale(*window, 1, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
  co_await WaitUntil([&] { return answer->has_value(); });
  co_return **answer;
}

TestStore::Order TestStore::MakeOrder(const StoreProduct& product) {
  // The number is padded to four digits, so 7 ends the id in ".0007" and 12345 in ".12345". The
  // raised counter is saved only by the next Write, which callers must see to.
  const std::string orderId = fmt::format("{}.{:04}", _book->prefix, _book->nextOrder++);
  const std::string sold = Json{{"orderId", orderId},
                                {"productId", product.id},
                                {"purchaseTime", static_cast<std::int64_t>(Clock::UtcNow().unixSeconds())},
                                {"currency", product.isoCurrencyCode},
                                {"priceHundredths", product.localizedPrice.Hundredths()}}
                               .dump();
  // The signature covers the exact text of sold, which therefore travels as a string inside the
  // payload, itself a string inside the receipt. A checker has to use that string as it stands,
  // since writing the parsed values out again could change it.
  const Json payload{{"json", sold}, {"signature", backend::receipts::Sign(TestStoreKey(), sold)}};
  const Json receipt{{"Store", "TestStore"}, {"TransactionID", orderId}, {"Payload", payload.dump()}};
  return {orderId, product.id, receipt.dump()};
}

// Callers with several orders loop over a copy of the book's list, because a delivery can confirm
// its order and so erase it from pending.
Routine<> TestStore::Deliver(Order order) {
  co_await NextFrame();
  StoreProduct* product = FindProduct(order.productId);
  if (!product) co_return;
  product->receipt = order.receipt;
  product->transactionId = order.orderId;
  // Any other answer leaves the order pending until the game confirms it. A restored order is not
  // pending, so confirming it here finds nothing and does not add it to owned twice.
  if (_listener->ProcessPurchase(*product) == StoreListener::Processing::Complete)
    ConfirmPendingPurchase(order.productId, order.orderId);
}

void TestStore::ConfirmPendingPurchase(const std::string& productId, const std::string& transactionId) {
  if (!_book) return;
  // By the order, never by the product alone: of two orders of one product, only the granted one is done.
  const auto pending = std::ranges::find_if(_book->pending, [&](const Order& order) {
    return order.orderId == transactionId && order.productId == productId;
  });
  if (pending == _book->pending.end()) return;
  const StoreProduct* product = Find(productId);
  // Copied before the erase below, which invalidates the iterator.
  if (product && product->kind == ProductKind::NonConsumable) _book->owned.push_back(*pending);
  Get<ActivityLog>().Write("store", "confirmed " + pending->orderId);
  _book->pending.erase(pending);
  Write();
}

void TestStore::RestoreTransactions(std::function<void(bool)> done) {
  StartRoutine(Restore(std::move(done)));
}

Routine<> TestStore::Restore(std::function<void(bool)> done) {
  co_await NextFrame();
  // A restore before the store is ready reports failure, whereas one with nothing owned reports
  // success.
  if (!_isInitialized) co_return done(false);
  for (const Order& order : std::vector(_book->owned)) co_await Deliver(order);
  done(true);
}

void TestStore::Plan(const std::string& mishap) {
  if (mishap == Offline) {
    _isOffline = true;
    return;
  }
  // Rejects a misspelled name at once; it would otherwise wait in _planned with nothing to ask for
  // it.
  if (mishap != BrokenReceipt && mishap != WrongProduct && !ParseEnum<StoreFailure>(mishap) &&
      !ParseEnum<StoreStartFailure>(mishap)) {
    throw std::invalid_argument(
        "the store fails with Offline, PurchasingUnavailable, NoProductsAvailable, AppNotKnown (at its "
        "start), "
        "ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined, "
        "DuplicateTransaction, Unknown, BrokenReceipt or WrongProduct");
  }
  _planned.push_back(mishap);
}

bool TestStore::Befalls(const std::string& mishap) {
  // Takes out one entry per call, so a mishap planned twice befalls twice, and the order among
  // different names does not matter.
  const auto planned = std::ranges::find(_planned, mishap);
  if (planned == _planned.end()) return false;
  _planned.erase(planned);
  return true;
}

// Rewrites the whole book, which must have been loaded. Each order is an array of id, product and
// receipt that Start reads back by position, so the two must change together.
void TestStore::Write() {
  Json pending = Json::array(), owned = Json::array();
  for (const Order& order : _book->pending)
    pending.push_back({order.orderId, order.productId, order.receipt});
  for (const Order& order : _book->owned) owned.push_back({order.orderId, order.productId, order.receipt});
  const Json book{
      {"nextOrder", _book->nextOrder}, {"prefix", _book->prefix}, {"pending", pending}, {"owned", owned}};
  FileSystem::Current().Replace(BookFile(), book.dump(2));
}

}  // namespace platform
