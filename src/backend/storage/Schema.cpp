/*
 * Brings a database's tables up to the current version in one transaction, running just the
 * scripts that its stored version lacks. Each script ends by storing its own number, which commits
 * or rolls back together with its tables.
 */
#include "backend/storage/Schema.h"

#include "backend/storage/Database.h"
#include "backend/storage/Secrets.h"

#include <stdexcept>

namespace backend {
namespace {

// Has to equal the number that the last script stores; with a lower one, the next start would
// refuse the database it had just upgraded.
constexpr int SchemaVersion = 2;

// Runs only on an empty database, so an edit here never reaches existing ones; they need a further
// script with a higher number.
constexpr Sql Tables = R"(
  CREATE TABLE settings(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;

  CREATE TABLE accounts(
    player TEXT PRIMARY KEY, login_hash TEXT NOT NULL UNIQUE,
    display_name TEXT, language TEXT, created INTEGER NOT NULL, last_login INTEGER NOT NULL,
    logins INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;

  CREATE TABLE tokens(
    player TEXT, slot INTEGER, token_hash TEXT NOT NULL, PRIMARY KEY(player, slot)) WITHOUT ROWID;

  CREATE TABLE player_data(player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY(player, key));

  CREATE TABLE statistics(
    player TEXT, name TEXT, value INTEGER NOT NULL, PRIMARY KEY(player, name)) WITHOUT ROWID;
  CREATE INDEX leaderboards ON statistics(name, value DESC, player);

  CREATE TABLE follows(id INTEGER PRIMARY KEY, player TEXT, target TEXT, UNIQUE(player, target));
  CREATE INDEX followers ON follows(target);
  CREATE TABLE blocks(player TEXT, target TEXT, PRIMARY KEY(player, target)) WITHOUT ROWID;

  CREATE TABLE inventory(id INTEGER PRIMARY KEY, player TEXT NOT NULL, item TEXT NOT NULL, expires INTEGER);
  CREATE INDEX inventories ON inventory(player);
  CREATE TABLE one_time_gifts(player TEXT, item TEXT, PRIMARY KEY(player, item)) WITHOUT ROWID;
  CREATE TABLE balances(
    player TEXT, currency TEXT, amount INTEGER NOT NULL, PRIMARY KEY(player, currency)) WITHOUT ROWID;

  CREATE TABLE events(
    id INTEGER PRIMARY KEY, player TEXT NOT NULL, time INTEGER NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL);
  CREATE INDEX player_events ON events(player);

  PRAGMA user_version = 1;
)";

// Each order that a store was paid for, taken once.
constexpr Sql Receipts = R"(
  CREATE TABLE receipts(
    order_id TEXT PRIMARY KEY, player TEXT NOT NULL, receipt TEXT NOT NULL, currency TEXT NOT NULL,
    price INTEGER NOT NULL, time INTEGER NOT NULL, granted INTEGER NOT NULL DEFAULT 0);
  PRAGMA user_version = 2;
)";

}  // namespace

void PrepareSchema(Database& database) {
  // A Note takes the write lock before the version is read, so of two processes starting together
  // the second waits and then finds the tables made.
  Transaction transaction(database, Access::Note);
  const std::int64_t version = database.Number("PRAGMA user_version");
  if (version > SchemaVersion) {
    throw std::runtime_error("database: written by a newer version of Vorlapet");
  }
  if (version == 0) {
    database.RunScript(Tables);
    database.Run("INSERT INTO settings VALUES('salt', ?)", RandomHex(16));
  }
  // The version read at the start still counts: a new database at 0 runs both scripts and ends at
  // 2, one at 1 runs only this, and one at 2 runs neither.
  if (version < 2) {
    database.RunScript(Receipts);
  }
  transaction.Commit();
}

}  // namespace backend
