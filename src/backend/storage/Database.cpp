/*
 * Stores the world in one SQLite file and picks the store by the form of its location. A query
 * goes through Prepare, which compiles each SQL text once and keeps it, and comes back as a cursor
 * that borrows the kept statement, binds values, steps through the rows and resets it at the end.
 * Transactions choose their lock and their flushing when they begin. SQLite's own locking is
 * switched off for the connection, so one thread at a time may use it, Interrupt excepted.
 */
#include "backend/storage/Database.h"

#include "backend/storage/PostgreSql.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <unordered_map>

namespace backend {
namespace {

/// How long to wait for an operator's command that is writing to the same file.
constexpr int BusyTimeoutMs = 3000;

// The message is that of the connection's latest call, so a result has to be checked before
// anything else runs on the same connection.
void Check(sqlite3* connection, int result) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
  }
}

int Check(sqlite3_stmt* statement, int result) {
  Check(sqlite3_db_handle(statement), result);
  return result;
}

class SqliteCursor final : public Cursor {
public:
  explicit SqliteCursor(sqlite3_stmt* statement) : _statement(statement) {}
  ~SqliteCursor() override {
    // The statement belongs to the database's cache, so it is rewound, not finalized. A reset
    // keeps the bound values, hence the separate clearing. Two live cursors on the same SQL would
    // share one statement and disturb each other.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }

  void Bind(int index, std::int64_t value) override {
    Check(_statement, sqlite3_bind_int64(_statement, index, value));
  }

  void Bind(int index, std::string_view value) override {
    const char* bytes = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because the caller's string may be gone by the
    // first Next.
    Check(_statement,
          sqlite3_bind_text64(_statement, index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  }

  void BindNull(int index) override { Check(_statement, sqlite3_bind_null(_statement, index)); }

  bool Next() override { return Check(_statement, sqlite3_step(_statement)) == SQLITE_ROW; }

  bool IsNull(int column) const override { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

  std::int64_t Int(int column) const override { return sqlite3_column_int64(_statement, column); }

  std::string Text(int column) const override {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // Asked after the text, since fetching the text may convert the value and change its length.
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(_statement, column));
    return bytes != nullptr ? std::string(bytes, size) : std::string();
  }

  // SQLite counts for the latest INSERT, UPDATE or DELETE on the connection; after another kind of
  // statement this is still the earlier figure.
  int Changed() const override { return sqlite3_changes(sqlite3_db_handle(_statement)); }

private:
  sqlite3_stmt* _statement;
};

/// A file that nobody may write, or in a folder where its journal cannot be made, would open and then refuse
/// every write. Root may write anything, so a file without write permission counts as read-only for it too.
void RequireWritable(const std::filesystem::path& file) {
  struct stat status{};
  const bool isThere = stat(file.c_str(), &status) == 0;
  // Mode 0444 has no write bit and is refused even for root, while 0644 goes on to the access
  // check. A file that does not exist yet skips both, as opening creates it.
  if (isThere && ((status.st_mode & 0222) == 0 || access(file.c_str(), W_OK) != 0)) {
    throw std::runtime_error(file.string() +
                             ": the database file is read-only; the server must be able to write it");
  }
  // A bare name such as "world.db" has no parent path, so the current folder is checked.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (access(folder.c_str(), W_OK) != 0) {
    throw std::runtime_error(folder.string() +
                             ": the database's folder is read-only; the server writes its journal there");
  }
}

class SqliteDatabase final : public Database {
public:
  explicit SqliteDatabase(const std::filesystem::path& file) {
    RequireWritable(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, because a failed open can still hand back a connection, which must
    // be closed and which holds the error message.
    _connection.reset(connection);
    Check(connection, result);
    // SQLite may fall back to opening a file read-only although writing was asked for, and reports
    // success.
    if (sqlite3_db_readonly(connection, "main") == 1) {
      throw std::runtime_error(file.string() +
                               ": the database file is read-only; the server must be able to write it");
    }
    sqlite3_busy_timeout(connection, BusyTimeoutMs);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA cache_size = -16384");
  }

  Store store() const override { return Store::Sqlite; }

  void RunScript(Sql script) override {
    Check(_connection.get(), sqlite3_exec(_connection.get(), script.text, nullptr, nullptr, nullptr));
  }

  std::int64_t SchemaVersion() override { return Number("PRAGMA user_version"); }

  void Interrupt() noexcept override { sqlite3_interrupt(_connection.get()); }

protected:
  std::unique_ptr<Cursor> Prepare(Sql sql) override {
    // Keyed by the literal's address, which is stable because Sql is built only at compile time.
    // Equal texts at two addresses are merely prepared twice.
    auto& cached = _statements[sql.text];
    if (!cached) {
      sqlite3_stmt* statement = nullptr;
      Check(_connection.get(), sqlite3_prepare_v3(_connection.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT,
                                                  &statement, nullptr));
      cached.reset(statement);
    }
    return std::make_unique<SqliteCursor>(cached.get());
  }

private:
  struct Close {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };

  void Begin(Access access) override {
    if (access == Access::Read) {
      Run("BEGIN");
      return;
    }
    // Set before BEGIN, as SQLite does not let the synchronous level change inside a transaction.
    SetFlushing(access == Access::Write);
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through, where a read that turns into a write can fail without waiting.
    Run("BEGIN IMMEDIATE");
  }

  void Commit() override { Run("COMMIT"); }

  void Rollback() noexcept override {
    // Autocommit is off only inside a transaction. It is on again after a Commit, or after an
    // error for which SQLite rolled back by itself.
    if (sqlite3_get_autocommit(_connection.get()) == 0) {
      sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }

  void SetFlushing(bool isFlushing) {
    if (isFlushing != _isFlushing) {
      RunScript(isFlushing ? Sql("PRAGMA synchronous = FULL") : Sql("PRAGMA synchronous = NORMAL"));
      _isFlushing = isFlushing;
    }
  }

  // Declared after the connection, the statements are finalized before it closes.
  std::unique_ptr<sqlite3, Close> _connection;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> _statements;
  bool _isFlushing = true;
};

}  // namespace

bool IsDatabaseServer(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::unique_ptr<Database> OpenDatabase(const std::string& location) {
  if (IsDatabaseServer(location)) {
    return OpenPostgreSql(location);
  }
  return std::make_unique<SqliteDatabase>(location);
}

}  // namespace backend
