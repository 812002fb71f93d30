/*
 * Answers the catalogue, inventory and currency calls from two sources: the catalogue in memory
 * says what an item is, and the database says who holds it and how much currency each player has.
 * Opening a gift first deletes its row and then pays its currency into the balances, so one row
 * pays out once. Spending checks the balance before it takes anything, because the shared balance
 * update sets no lower bound.
 */
#include "backend/operations/Inventory.h"

#include "backend/operations/Accounts.h"

namespace backend::inventory {
namespace {

// The reference points into the loaded catalogue, so it holds only until that catalogue is
// reloaded.
const CatalogItem& RequireItem(const Content& content, const std::string& itemId) {
  const CatalogItem* item = content.FindItem(itemId);
  if (item == nullptr) {
    throw ServiceError(ErrorCode::ItemNotFound, "The catalogue has no such item.");
  }
  return *item;
}

Json Describe(const CatalogItem& item, const std::string& language) {
  return {
      {"itemId", item.itemId}, {"itemClass", item.itemClass}, {"displayName", item.displayName.In(language)}};
}

// Adds to a balance, or creates it with this amount, and caps a sum at Arguments::MaxInt: 5 below
// the cap plus 10 ends at the cap. A negative amount subtracts with no floor, so the caller must
// check the funds first.
void ChangeBalance(const Call& call, const std::string& currency, int amount) {
  call.db.Run(
      "INSERT INTO balances VALUES(?1, ?2, ?3) ON CONFLICT(player, currency) DO UPDATE SET amount = "
      "CASE WHEN balances.amount + excluded.amount > ?4 THEN ?4 ELSE balances.amount + excluded.amount END",
      call.player, currency, amount, Arguments::MaxInt);
}

}  // namespace

Json ReadCatalog(const Call& call) {
  const std::string language = accounts::Language(call);
  Json items = Json::array();
  for (const CatalogItem& item : call.content.catalog()) {
    items.emplace_back(Describe(item, language))["customData"] =
        item.customData ? Json(*item.customData) : Json();
  }
  return {{"items", std::move(items)}};
}

Json Read(const Call& call) {
  const std::string language = accounts::Language(call);
  Rows rows = call.db.Query(
      "SELECT item, expires FROM inventory WHERE player = ? AND (expires IS NULL OR expires > ?) ORDER BY id",
      call.player, call.now);
  Json items = Json::array();
  while (rows.Next()) {
    // A gift whose item has left the catalogue is skipped, so one stale row does not fail the
    // whole list.
    if (const CatalogItem* item = call.content.FindItem(rows.Text(0))) {
      items.emplace_back(Describe(*item, language))["expires"] =
          rows.IsNull(1) ? Json() : Json(FormatTime(rows.Int(1)));
    }
  }
  return {{"items", std::move(items)}};
}

Json Open(const Call& call) {
  const CatalogItem& item = RequireItem(call.content, call.arguments.Name("itemId"));
  // Of several copies, the one that would expire first goes.
  const int opened = call.db.Run(
      "DELETE FROM inventory WHERE id = (SELECT id FROM inventory "
      "WHERE player = ? AND item = ? AND (expires IS NULL OR expires > ?) "
      "ORDER BY expires NULLS LAST, id LIMIT 1)",
      call.player, item.itemId, call.now);
  if (opened == 0) {
    throw ServiceError(ErrorCode::ItemNotFound, "That gift is not in the inventory, or has expired.");
  }
  // An item without currency is simply used up.
  for (const auto& [currency, amount] : item.currency) {
    ChangeBalance(call, currency, amount);
  }
  return Json::object();
}

Json SubtractCurrency(const Call& call) {
  const std::string currency = call.arguments.Name("currency");
  const int amount = call.arguments.Int("amount", 1);
  const std::int64_t balance =
      call.db.Number("SELECT amount FROM balances WHERE player = ? AND currency = ?", call.player, currency);
  // A balance equal to the amount passes and ends at 0; 100 less 30 leaves 70.
  if (balance < amount) {
    throw ServiceError(ErrorCode::InsufficientFunds, "The balance is lower than that amount.");
  }
  ChangeBalance(call, currency, -amount);
  return {{"balance", balance - amount}};
}

void Give(Database& db, const Content& content, const std::string& player, const std::string& itemId,
          std::optional<UnixTime> expires) {
  // An unknown item throws while the arguments are built, before the insert runs.
  db.Run("INSERT INTO inventory(player, item, expires) VALUES(?, ?, ?)", player,
         RequireItem(content, itemId).itemId, expires);
}

Json GiveOnce(const Call& call, const std::string& itemId) {
  // The insert is both the check and the mark: a second call conflicts, changes 0 rows and gives
  // nothing.
  if (call.db.Run("INSERT INTO one_time_gifts VALUES(?, ?) ON CONFLICT DO NOTHING", call.player, itemId) >
      0) {
    Give(call.db, call.content, call.player, itemId, std::nullopt);
  }
  return nullptr;
}

}  // namespace backend::inventory
