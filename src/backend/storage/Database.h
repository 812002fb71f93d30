#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

/// SQL that is known at compile time. Outside input can reach a statement only as a bound value.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

/// The rows of a running statement, which is reset for its next use when this goes out of scope.
class Rows {
public:
  explicit Rows(sqlite3_stmt* statement) : _statement(statement) {}

  bool Next();
  bool IsNull(int column) const;
  std::int64_t Int(int column) const;
  std::string Text(int column) const;

private:
  friend class Database;
  struct Reset {
    void operator()(sqlite3_stmt* statement) const;
  };

  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view value);
  void Bind(int index, std::optional<std::int64_t> value);
  void Bind(int index, int value) { Bind(index, std::int64_t{value}); }

  std::unique_ptr<sqlite3_stmt, Reset> _statement;
};

/// One SQLite connection that prepares each statement once. For one thread at a time; every
/// failure is a std::runtime_error.
class Database {
public:
  explicit Database(const std::filesystem::path& file);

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
    for (Rows rows = Query(sql, values...); rows.Next();) {
    }
    return ChangedRows();
  }

  /// The first column of the first row, or 0 when there is no row.
  template <typename... Values>
  std::int64_t Number(Sql sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() ? rows.Int(0) : 0;
  }

  template <typename... Values>
  std::optional<std::string> Text(Sql sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() && !rows.IsNull(0) ? std::optional(rows.Text(0)) : std::nullopt;
  }

  void RunScript(Sql script);

private:
  friend class Transaction;
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepare(Sql sql);
  int ChangedRows() const;
  void SetFlushing(bool isFlushing);

  std::unique_ptr<sqlite3, Close> _connection;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> _statements;
  bool _isFlushing = true;
};

/// What a transaction does, and so what its commit promises.
enum class Access {
  Read,
  Note,  ///< Survives the death of the process. For what is cheap to lose in a power cut.
  Write  ///< Is on the disk when Commit returns.
};

/// All of its changes or none: without a Commit they are rolled back.
class Transaction {
public:
  Transaction(Database& database, Access access);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

private:
  Database& _database;
};

}  // namespace backend
