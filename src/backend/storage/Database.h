#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

/// SQL that is known at compile time. Outside input can reach a statement only as a bound value.
/// Statements are written in the SQL that both stores speak: `?` or `?N` for values, `ON CONFLICT(columns)`
/// with its columns, `excluded.` for the proposed row, and no functions of one store alone.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

/// A running statement of one store.
class Cursor {
public:
  virtual ~Cursor() = default;
  virtual void Bind(int index, std::int64_t value) = 0;
  virtual void Bind(int index, std::string_view value) = 0;
  virtual void BindNull(int index) = 0;
  virtual bool Next() = 0;
  virtual bool IsNull(int column) const = 0;
  virtual std::int64_t Int(int column) const = 0;
  virtual std::string Text(int column) const = 0;
  /// How many rows the statement changed, once it has run to its end.
  virtual int Changed() const = 0;
};

/// The rows of a running statement, which is reset for its next use when this goes out of scope.
class Rows {
public:
  explicit Rows(std::unique_ptr<Cursor> cursor) : _cursor(std::move(cursor)) {}

  bool Next() { return _cursor->Next(); }
  bool IsNull(int column) const { return _cursor->IsNull(column); }
  std::int64_t Int(int column) const { return _cursor->Int(column); }
  std::string Text(int column) const { return _cursor->Text(column); }

private:
  friend class Database;

  void Bind(int index, std::int64_t value) { _cursor->Bind(index, value); }
  void Bind(int index, std::string_view value) { _cursor->Bind(index, value); }
  void Bind(int index, const std::string& value) { _cursor->Bind(index, std::string_view(value)); }
  void Bind(int index, const char* value) { _cursor->Bind(index, std::string_view(value)); }
  void Bind(int index, int value) { Bind(index, std::int64_t{value}); }
  void Bind(int index, std::optional<std::int64_t> value) {
    value ? _cursor->Bind(index, *value) : _cursor->BindNull(index);
  }

  std::unique_ptr<Cursor> _cursor;
};

/// What a transaction does, and so what its commit promises.
enum class Access {
  Read,
  Note,  ///< Survives the death of the process. For what is cheap to lose in a power cut.
  Write  ///< Is on the disk when Commit returns.
};

/// Where the world is kept.
enum class Store {
  Sqlite,     ///< A file, for one server.
  PostgreSql  ///< A database server, which several servers may share.
};

/// A transaction that another one, run at the same time by another connection, made impossible. Running it
/// again from the start will do.
class Conflict : public std::runtime_error {
public:
  using runtime_error::runtime_error;
};

/// One connection to the store that prepares each statement once. For one thread at a time; every failure is
/// a std::runtime_error.
class Database {
public:
  virtual ~Database() = default;

  virtual Store store() const = 0;

  template <typename... Values>
  Rows Query(Sql sql, const Values&... values) {
    Rows rows(Prepare(sql));
    [[maybe_unused]] int index = 0;
    (rows.Bind(++index, values), ...);
    return rows;
  }

  /// Runs a statement to its end and returns how many rows it changed.
  template <typename... Values>
  int Run(Sql sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    while (rows.Next()) {
    }
    return rows._cursor->Changed();
  }

  /// The first column of the first row, or 0 when there is no row.
  template <typename... Values>
  std::int64_t Number(Sql sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() && !rows.IsNull(0) ? rows.Int(0) : 0;
  }

  template <typename... Values>
  std::optional<std::string> Text(Sql sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() && !rows.IsNull(0) ? std::optional(rows.Text(0)) : std::nullopt;
  }

  /// Statements without values, one after another.
  virtual void RunScript(Sql script) = 0;
  /// The version of the tables, 0 before there are any.
  virtual std::int64_t SchemaVersion() = 0;
  /// Throws, with a message for the operator, when the store would take no writes, inside a transaction
  /// after the tables are there.
  virtual void RequireWrites() {}
  /// Cuts short the statement that this connection is running, which then throws. From any thread.
  virtual void Interrupt() noexcept = 0;

protected:
  virtual std::unique_ptr<Cursor> Prepare(Sql sql) = 0;

private:
  friend class Transaction;
  virtual void Begin(Access access) = 0;
  virtual void Commit() = 0;
  /// Never throws; does nothing outside a transaction.
  virtual void Rollback() noexcept = 0;
};

/// A file's path, or a "postgresql://" address. Throws std::runtime_error with a message for the operator.
std::unique_ptr<Database> OpenDatabase(const std::string& location);
bool IsDatabaseServer(std::string_view location);

/// All of its changes or none: without a Commit they are rolled back.
class Transaction {
public:
  Transaction(Database& database, Access access) : _database(database) { _database.Begin(access); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() { _database.Rollback(); }

  void Commit() { _database.Commit(); }

private:
  Database& _database;
};

}  // namespace backend
