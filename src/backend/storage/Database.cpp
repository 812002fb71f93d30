#include "backend/storage/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace backend {
namespace {

/// How long to wait for an operator's command that is writing to the same file.
constexpr int BusyTimeoutMs = 3000;

void Check(sqlite3* connection, int result) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
  }
}

int Check(sqlite3_stmt* statement, int result) {
  Check(sqlite3_db_handle(statement), result);
  return result;
}

}  // namespace

bool Rows::Next() {
  return Check(_statement.get(), sqlite3_step(_statement.get())) == SQLITE_ROW;
}

bool Rows::IsNull(int column) const {
  return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

std::int64_t Rows::Int(int column) const {
  return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column));
  return bytes != nullptr ? std::string(bytes, size) : std::string();
}

void Rows::Bind(int index, std::int64_t value) {
  Check(_statement.get(), sqlite3_bind_int64(_statement.get(), index, value));
}

void Rows::Bind(int index, std::string_view value) {
  const char* bytes = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
  Check(_statement.get(),
        sqlite3_bind_text64(_statement.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, std::optional<std::int64_t> value) {
  if (value) {
    Bind(index, *value);
  }
}

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

void Database::Close::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(
      file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  _connection.reset(connection);
  Check(connection, result);
  sqlite3_busy_timeout(connection, BusyTimeoutMs);
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA cache_size = -16384");
}

void Database::RunScript(Sql script) {
  Check(_connection.get(), sqlite3_exec(_connection.get(), script.text, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepare(Sql sql) {
  auto& cached = _statements[sql.text];
  if (!cached) {
    sqlite3_stmt* statement = nullptr;
    Check(_connection.get(), sqlite3_prepare_v3(_connection.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT,
                                                &statement, nullptr));
    cached.reset(statement);
  }
  return cached.get();
}

int Database::ChangedRows() const {
  return sqlite3_changes(_connection.get());
}

void Database::SetFlushing(bool isFlushing) {
  if (isFlushing != _isFlushing) {
    RunScript(isFlushing ? Sql("PRAGMA synchronous = FULL") : Sql("PRAGMA synchronous = NORMAL"));
    _isFlushing = isFlushing;
  }
}

Transaction::Transaction(Database& database, Access access) : _database(database) {
  if (access == Access::Read) {
    _database.Run("BEGIN");
    return;
  }
  _database.SetFlushing(access == Access::Write);
  _database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  sqlite3* connection = _database._connection.get();
  if (sqlite3_get_autocommit(connection) == 0) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void Transaction::Commit() {
  _database.Run("COMMIT");
}

}  // namespace backend
