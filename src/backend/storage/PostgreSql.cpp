#include "backend/storage/PostgreSql.h"

#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace backend {
namespace {

/// Serialization failures, deadlocks and a key that a transaction running at the same time took first: the
/// transaction lost a race, and may run again.
bool IsConflict(const PGresult* result) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  return state != nullptr && (std::string_view(state) == "40001" || std::string_view(state) == "40P01" ||
                              std::string_view(state) == "23505");
}

struct Clear {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, Clear>;

std::string WithoutNewlines(std::string message) {
  while (!message.empty() && message.back() == '\n') {
    message.pop_back();
  }
  return message;
}

/// The server's own words and the error's code. The detail that a server adds may quote the values of a row,
/// which are a player's, so it stays out of the log; so do the words of a value that it refused (class 22),
/// which quote the value.
std::string ErrorText(PGconn* connection, const PGresult* result) {
  const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  if (primary == nullptr) {
    return WithoutNewlines(PQerrorMessage(connection));
  }
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  if (state != nullptr && std::string_view(state).starts_with("22")) {
    primary = "PostgreSQL refused a value";
  }
  return std::string(primary) + (state != nullptr ? std::string(" (") + state + ")" : "");
}

/// Throws unless the statement ran.
Result Check(PGconn* connection, PGresult* raw) {
  Result result(raw);
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
    return result;
  }
  const std::string message = ErrorText(connection, result.get());
  if (result && IsConflict(result.get())) {
    throw Conflict("database: " + message);
  }
  throw std::runtime_error("database: " + message);
}

struct Statement {
  std::string name;
  int count = 0;
};

class PostgreSqlCursor final : public Cursor {
public:
  PostgreSqlCursor(PGconn* connection, const Statement& statement, const std::atomic<bool>& isInterrupted)
      : _connection(connection),
        _statement(statement),
        _isInterrupted(isInterrupted),
        _values(static_cast<std::size_t>(statement.count)) {}

  void Bind(int index, std::int64_t value) override { Value(index) = std::to_string(value); }
  void Bind(int index, std::string_view value) override { Value(index) = std::string(value); }
  void BindNull(int index) override { Value(index).reset(); }

  bool Next() override {
    if (!_result) {
      Execute();
    }
    return ++_row < PQntuples(_result.get());
  }

  bool IsNull(int column) const override { return PQgetisnull(_result.get(), _row, column) == 1; }

  std::int64_t Int(int column) const override {
    const std::string_view text = PQgetvalue(_result.get(), _row, column);
    if (text == "t" || text == "f") {
      return text == "t" ? 1 : 0;
    }
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }

  std::string Text(int column) const override {
    return {PQgetvalue(_result.get(), _row, column),
            static_cast<std::size_t>(PQgetlength(_result.get(), _row, column))};
  }

  int Changed() const override {
    const char* changed = _result ? PQcmdTuples(_result.get()) : "";
    return *changed != '\0' ? std::atoi(changed) : 0;
  }

private:
  std::optional<std::string>& Value(int index) {
    if (index < 1 || index > _statement.count) {
      throw std::logic_error("database: a value beyond the statement's");
    }
    return _values[static_cast<std::size_t>(index - 1)];
  }

  void Execute() {
    if (_isInterrupted) {
      throw std::runtime_error("database: interrupted");
    }
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const auto& value : _values) {
      values.push_back(value ? value->c_str() : nullptr);
      lengths.push_back(value ? static_cast<int>(value->size()) : 0);
    }
    _result = Check(_connection, PQexecPrepared(_connection, _statement.name.c_str(), _statement.count,
                                                values.data(), lengths.data(), nullptr, 0));
  }

  PGconn* _connection;
  const Statement& _statement;
  const std::atomic<bool>& _isInterrupted;
  std::vector<std::optional<std::string>> _values;
  Result _result;
  int _row = -1;
};

class PostgreSqlDatabase final : public Database {
public:
  explicit PostgreSqlDatabase(const std::string& address) : _connection(PQconnectdb(address.c_str())) {
    if (PQstatus(_connection.get()) != CONNECTION_OK) {
      // The address may hold a password, so it is not repeated.
      throw std::runtime_error("database: cannot connect to PostgreSQL: " +
                               WithoutNewlines(PQerrorMessage(_connection.get())));
    }
    PQsetNoticeProcessor(_connection.get(), [](void*, const char*) {}, nullptr);
    _cancel.reset(PQgetCancel(_connection.get()));
  }

  Store store() const override { return Store::PostgreSql; }

  void RunScript(Sql script) override { Check(_connection.get(), PQexec(_connection.get(), script.text)); }

  std::int64_t SchemaVersion() override {
    if (Number("SELECT count(*) FROM pg_tables WHERE tablename = 'settings' AND schemaname = "
               "current_schema()") == 0) {
      return 0;
    }
    return std::stoll(Text("SELECT value FROM settings WHERE name = 'schema'").value_or("0"));
  }

  void RequireWrites() override {
    if (Number("SELECT CASE WHEN pg_is_in_recovery() THEN 1 ELSE 0 END") != 0) {
      throw std::runtime_error(
          "database: the PostgreSQL server is a standby, which takes no writes; give the primary's address");
    }
    if (Text("SELECT current_setting('transaction_read_only')") == "on") {
      throw std::runtime_error(
          "database: the PostgreSQL database takes no writes (transaction_read_only is "
          "on for this role or database)");
    }
    const Sql unwritable =
        "SELECT count(*) FROM pg_tables WHERE schemaname = current_schema() AND NOT ("
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'SELECT') AND "
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'INSERT') AND "
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'UPDATE') AND "
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'DELETE'))";
    if (Number(unwritable) != 0) {
      throw std::runtime_error(
          "database: the PostgreSQL role may not write every table of the world; grant it SELECT, INSERT, "
          "UPDATE and DELETE on them, or use the role that owns them");
    }
  }

  void Interrupt() noexcept override {
    _isInterrupted = true;
    const std::scoped_lock lock(_cancelMutex);
    std::array<char, 256> ignored{};
    if (_cancel) {
      PQcancel(_cancel.get(), ignored.data(), static_cast<int>(ignored.size()));
    }
  }

protected:
  std::unique_ptr<Cursor> Prepare(Sql sql) override {
    auto found = _statements.find(sql.text);
    if (found == _statements.end()) {
      Statement statement{"s" + std::to_string(_statements.size())};
      const std::string text = ToPostgreSql(sql.text, statement.count);
      Check(_connection.get(),
            PQprepare(_connection.get(), statement.name.c_str(), text.c_str(), 0, nullptr));
      found = _statements.emplace(sql.text, std::move(statement)).first;
    }
    return std::make_unique<PostgreSqlCursor>(_connection.get(), found->second, _isInterrupted);
  }

private:
  struct Finish {
    void operator()(PGconn* connection) const { PQfinish(connection); }
    void operator()(PGcancel* cancel) const { PQfreeCancel(cancel); }
  };

  /// A database server that restarted meanwhile takes the connection back, without its statements. The
  /// connection is made without blocking, so that an Interrupt cuts short a server that does not answer, and
  /// it gives up after the operator's connect_timeout, or ReconnectSeconds without one.
  void Reconnect() {
    if (_isInterrupted) {
      throw std::runtime_error("database: interrupted");
    }
    _statements.clear();
    _isBroken = true;
    {
      // A cancel waits on the server that does not answer; the flag alone stops what runs here.
      const std::scoped_lock lock(_cancelMutex);
      _cancel.reset();
    }
    PGconn* connection = _connection.get();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(ConnectTimeout(connection));
    PostgresPollingStatusType state =
        PQresetStart(connection) == 1 ? PGRES_POLLING_WRITING : PGRES_POLLING_FAILED;
    while (state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
      if (_isInterrupted) {
        throw std::runtime_error("database: interrupted while reaching PostgreSQL again");
      }
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("database: cannot reach PostgreSQL again: no answer in time");
      }
      pollfd socket{PQsocket(connection),
                    static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
      if (poll(&socket, 1, 50) > 0) {
        state = PQresetPoll(connection);
      }
    }
    {
      const std::scoped_lock lock(_cancelMutex);
      _cancel.reset(PQgetCancel(connection));
    }
    if (PQstatus(connection) != CONNECTION_OK) {
      throw std::runtime_error("database: cannot reach PostgreSQL again: " +
                               WithoutNewlines(PQerrorMessage(connection)));
    }
    _isBroken = false;
  }

  static int ConnectTimeout(PGconn* connection) {
    constexpr int ReconnectSeconds = 5;
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfo(connection),
                                                                         PQconninfoFree);
    for (const PQconninfoOption* option = options.get(); option != nullptr && option->keyword != nullptr;
         ++option) {
      if (std::string_view(option->keyword) == "connect_timeout" && option->val != nullptr &&
          std::atoi(option->val) > 0) {
        return std::max(std::atoi(option->val), 2);
      }
    }
    return ReconnectSeconds;
  }

  void Begin(Access access) override {
    // Each transaction sees one moment of the world, and one that changes a row which another changed since
    // fails as a conflict. The figures that other players' requests change, followers, likes and a gift box,
    // are rows that both write, so two at once conflict rather than count past each other. So are a follow
    // and a block of the same two players: both write the followed one's `follower` figure.
    const Sql begin = access == Access::Read ? Sql("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                                             : Sql("BEGIN ISOLATION LEVEL REPEATABLE READ");
    if (_isBroken || PQstatus(_connection.get()) == CONNECTION_BAD) {
      Reconnect();
    }
    try {
      RunScript(begin);
    } catch (const std::runtime_error&) {
      // A connection that the server dropped, as at its restart, is found out only by the next statement.
      // Nothing has been done yet, so it can be begun once more on a new one.
      if (PQstatus(_connection.get()) != CONNECTION_BAD) {
        throw;
      }
      Reconnect();
      RunScript(begin);
    }
    if (access == Access::Note) {
      RunScript("SET LOCAL synchronous_commit = off");
    }
  }

  void Commit() override { RunScript("COMMIT"); }

  void Rollback() noexcept override {
    if (PQtransactionStatus(_connection.get()) != PQTRANS_IDLE &&
        PQtransactionStatus(_connection.get()) != PQTRANS_UNKNOWN) {
      PQclear(PQexec(_connection.get(), "ROLLBACK"));
    }
  }

  std::unique_ptr<PGconn, Finish> _connection;
  std::unordered_map<const char*, Statement> _statements;
  std::mutex _cancelMutex;  ///< Interrupt comes from another thread than a Reconnect.
  std::unique_ptr<PGcancel, Finish> _cancel;
  std::atomic<bool> _isInterrupted = false;  ///< For good: no statement runs after it.
  bool _isBroken = false;                    ///< A Reconnect that gave up, which the next Begin tries again.
};

bool IsDigit(char letter) {
  return letter >= '0' && letter <= '9';
}

}  // namespace

std::string ToPostgreSql(std::string_view sql, int& count) {
  constexpr std::string_view Ignoring = "INSERT OR IGNORE INTO";
  const bool isIgnoring = sql.starts_with(Ignoring);
  if (isIgnoring) {
    sql.remove_prefix(std::string_view("INSERT OR IGNORE").size());
  }
  std::string text = isIgnoring ? "INSERT" : "";
  count = 0;
  int last = 0;
  bool isQuoted = false;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    if (sql[i] == '\'') {
      isQuoted = !isQuoted;
    }
    if (sql[i] != '?' || isQuoted) {
      text += sql[i];
      continue;
    }
    int index = 0;
    for (; i + 1 < sql.size() && IsDigit(sql[i + 1]); ++i) {
      index = index * 10 + (sql[i + 1] - '0');
    }
    index = index == 0 ? last + 1 : index;
    last = std::max(last, index);
    count = std::max(count, index);
    text += "$" + std::to_string(index);
  }
  if (isIgnoring) {
    text += " ON CONFLICT DO NOTHING";
  }
  return text;
}

std::unique_ptr<Database> OpenPostgreSql(const std::string& address) {
  return std::make_unique<PostgreSqlDatabase>(address);
}

}  // namespace backend
