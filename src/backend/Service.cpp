/*
 * Carries each request from its operation name to an answer. Handle turns thrown errors into
 * responses; Run looks up the operation and Download serves content, and both reach the database
 * through Transact, which borrows a pooled connection, runs the work in a transaction and tries
 * again after a conflict. The connection pool and the stop flag share _mutex. Content is a
 * read-only snapshot that RefreshContent replaces as a whole, so requests under way keep reading
 * the one they hold.
 */
#include "backend/Service.h"

#include "backend/operations/Accounts.h"
#include "backend/operations/Inventory.h"
#include "backend/operations/Neighbours.h"
#include "backend/operations/Operations.h"
#include "backend/operations/PlayerData.h"
#include "backend/operations/Title.h"
#include "backend/storage/Schema.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <thread>

namespace backend {
namespace {

constexpr int MaxAttempts = 8;

const Operation* FindOperation(std::string_view name) {
  const auto operations = AllOperations();
  const auto found = std::ranges::find(operations, name, &Operation::name);
  return found != operations.end() ? &*found : nullptr;
}

/// The save files inside hold login ids, so a new database is readable by its owner alone.
void CreatePrivately(const std::filesystem::path& file) {
  if (IsDatabaseServer(file.native())) {
    return;
  }
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path());
  }
  // O_EXCL makes this fail when the file exists, so an existing database keeps its content and
  // permissions. This has to come before OpenDatabase, so that a new file already has mode 0600.
  if (const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      descriptor >= 0) {
    close(descriptor);
  }
}

}  // namespace

class Service::Lease {
public:
  explicit Lease(Service& service) : _service(service) {
    std::unique_lock lock(service._mutex);
    // Waits for a free connection or a stop. The flag is tested before a connection is taken, so a
    // stop wins even when one is free.
    service._returned.wait(lock, [&service] { return !service._free.empty() || service._isInterrupted; });
    if (service._isInterrupted) {
      throw ServiceError(ErrorCode::ServiceUnavailable, "The service is stopping.");
    }
    _database = std::move(service._free.back());
    service._free.pop_back();
  }
  Lease(const Lease&) = delete;
  ~Lease() {
    {
      const std::scoped_lock lock(_service._mutex);
      _service._free.push_back(std::move(_database));
    }
    _service._returned.notify_one();
  }

  Database& operator*() const { return *_database; }

private:
  Service& _service;
  std::unique_ptr<Database> _database;
};

// The work may run up to eight times, so it must change nothing outside the transaction. It must
// also return a value, since the result is held until Commit succeeds.
template <typename Work>
auto Service::Transact(Access access, Work&& work) {
  for (int attempt = 1;; ++attempt) {
    try {
      const Lease lease(*this);
      // Declared after the lease, so it ends before the connection goes back to the pool.
      Transaction transaction(*lease, access);
      auto result = work(*lease);
      transaction.Commit();
      return result;
    } catch (const Conflict& conflict) {
      if (attempt == MaxAttempts) {
        _options.warn(std::string(conflict.what()) + " (given up after " + std::to_string(attempt) +
                      " tries)");
        throw ServiceError(ErrorCode::ServiceUnavailable, "The service is busy. Try again.");
      }
    }
    // Apart, so that the two that met do not meet again.
    thread_local std::minstd_rand random(std::random_device{}());
    // The lease is already returned here, so others can use the connection during the pause. The
    // bound doubles: below 1000 microseconds after the first try, below 64000 after the seventh.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (500 << attempt)));
  }
}

Service::Service(ServiceOptions options)
    : _options(std::move(options)), _content(std::make_shared<const Content>(_options.contentFolder)) {
  CreatePrivately(_options.database);
  _free.push_back(OpenDatabase(_options.database.native()));
  PrepareSchema(*_free.back());
  if (_free.back()->store() == Store::PostgreSql) {
    for (int more = 1; more < _options.connections; ++more) {
      _free.push_back(OpenDatabase(_options.database.native()));
    }
  }
  // Moving a unique_ptr in and out of _free leaves the Database where it is, so these pointers
  // stay valid while connections are leased.
  for (const auto& database : _free) {
    _all.push_back(database.get());
  }
  if (_options.addsNeighbours &&
      !Transact(Access::Read, [](Database& db) { return neighbours::WereAdded(db); })) {
    AddNeighbours();
  }
}

// Defined here, where Database is a complete type, as the unique_ptr members need it to delete.
Service::~Service() = default;

bool Service::HasOperation(std::string_view name) {
  return FindOperation(name) != nullptr;
}

Response Service::Handle(const Request& request) {
  try {
    return {ErrorCode::None, request.isDownload() ? Download(request) : Run(request)};
  } catch (const ServiceError& error) {
    return {error.code(), error.what()};
  } catch (const std::exception& error) {
    // The detail goes to the operator alone; the caller gets a general message.
    _options.warn(error.what());
    return {ErrorCode::InternalError, "The service could not finish the request."};
  }
}

std::string Service::Run(const Request& request) {
  const Operation* operation = FindOperation(request.operation);
  if (operation == nullptr) {
    throw ServiceError(ErrorCode::UnknownOperation, "No operation has that name.");
  }
  const Json body = ParseRequestJson(request.body);
  if (operation->readsContent) {
    RefreshContent();
  }
  // Taken outside the transaction, so a repeated try sees the same content even if a refresh comes
  // between.
  const std::shared_ptr<const Content> content = CurrentContent();
  return Transact(operation->access, [&](Database& db) {
    const std::string player = operation->needsLogin ? accounts::Authenticate(db, request.token) : "";
    return ToText(
        operation->run({db, *content, _options.clock(), player, Arguments(body), _options.storeKey}));
  });
}

std::string Service::Download(const Request& request) {
  // Only the check matters, as a bad token throws. The connection is free again before the content
  // is read.
  Transact(Access::Read, [&](Database& db) { return accounts::Authenticate(db, request.token); });
  return title::Download(*CurrentContent(), request.operation.substr(FilesOperation.size()));
}

std::shared_ptr<const Content> Service::CurrentContent() {
  const std::scoped_lock lock(_contentMutex);
  return _content;
}

void Service::RefreshContent() {
  const std::scoped_lock refreshing(_refreshMutex);
  const std::shared_ptr<const Content> current = CurrentContent();
  if (current->IsCurrent()) {
    return;
  }
  // Refresh works on a copy, as other requests may be reading the current one.
  auto next = std::make_shared<Content>(*current);
  try {
    next->Refresh();
  } catch (const std::exception& error) {
    _options.warn(std::string(error.what()) + " (still serving the earlier content)");
  }
  // Even after a bad edit, so that it is reported once.
  const std::scoped_lock lock(_contentMutex);
  _content = std::move(next);
}

void Service::GiveGift(const std::string& player, const std::string& itemId,
                       std::optional<UnixTime> expires) {
  const std::shared_ptr<const Content> content = CurrentContent();
  Transact(Access::Write, [&](Database& db) {
    accounts::Require(db, player);
    inventory::Give(db, *content, player, itemId, expires);
    return true;
  });
}

void Service::SetOperatorData(const std::string& player, const std::string& key,
                              const std::optional<std::string>& value) {
  if (!playerData::IsOperatorKey(key)) {
    throw ServiceError(ErrorCode::NotAuthorized, "That key belongs to the player.");
  }
  Transact(Access::Write, [&](Database& db) {
    accounts::Require(db, player);
    // An empty string is still a value and is stored; only nullopt removes the key.
    if (value) {
      playerData::Set(db, player, key, *value);
    } else {
      playerData::Remove(db, player, key);
    }
    return true;
  });
}

void Service::Interrupt() {
  const std::scoped_lock lock(_mutex);
  // Set under the lock and never cleared, so waiting and later leases all fail.
  _isInterrupted = true;
  for (Database* database : _all) {
    database->Interrupt();
  }
  _returned.notify_all();
}

int Service::AddNeighbours() {
  return Transact(Access::Write, [&](Database& db) {
    return neighbours::Add(db, _options.contentFolder / "neighbourhood.json");
  });
}

}  // namespace backend
