#pragma once

#include "backend/Protocol.h"
#include "backend/Time.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Content;
class Database;
enum class Access;

/// Where a service keeps its state, and what it takes from the outside world.
struct ServiceOptions {
  /// A file, or the "postgresql://" address of a database server that other services may share.
  std::filesystem::path database;
  std::filesystem::path contentFolder;
  std::function<UnixTime()> clock = SystemTime;
  /// Hears of troubles that are the operator's to mend. Never given a login id or a token.
  std::function<void(const std::string&)> warn = [](const std::string&) {};
  /// The first start adds the content's neighbourhood, as a game alone needs rooms to visit.
  bool addsNeighbours = false;
  /// How many requests run at once on a database server. A file takes one at a time.
  int connections = 8;
  /// The key that the stores sign receipts with. A secret; without it every receipt is refused.
  std::string storeKey;
};

/// The game service. Safe to call from any thread; each request is one transaction, which is run again
/// when a transaction of another connection to the same database made it impossible.
class Service {
public:
  /// Throws when the database cannot be opened or the content is malformed.
  explicit Service(ServiceOptions options);
  ~Service();

  static bool HasOperation(std::string_view name);

  /// Never throws. A request that fails changes nothing.
  Response Handle(const Request& request);

  // The operator's commands, which no request can reach. They throw ServiceError.
  void GiveGift(const std::string& player, const std::string& itemId, std::optional<UnixTime> expires);
  /// Sets "restore" or "metadata"; without a value, removes it.
  void SetOperatorData(const std::string& player, const std::string& key,
                       const std::optional<std::string>& value);
  /// Adds the content's neighbours who are not there yet, and tells how many.
  int AddNeighbours();

  /// For a stop: cuts short every statement under way, whose request then fails, and refuses any more.
  void Interrupt();

private:
  /// A database connection of the service's own, for one request.
  class Lease;

  std::string Run(const Request& request);
  std::string Download(const Request& request);
  /// Takes up the operator's edits. Only another refresh is waited for: a request under way keeps the
  /// content it began with, and the next ones get the new.
  void RefreshContent();
  std::shared_ptr<const Content> CurrentContent();
  /// Runs the work in a transaction on a free connection; again when another transaction came between.
  template <typename Work>
  auto Transact(Access access, Work&& work);

  ServiceOptions _options;
  std::mutex _refreshMutex;  ///< Held by the one request that reads edited content files.
  std::mutex _contentMutex;  ///< Guards the pointer alone.
  std::shared_ptr<const Content> _content;
  std::mutex _mutex;  ///< Guards the free connections.
  std::condition_variable _returned;
  std::vector<std::unique_ptr<Database>> _free;
  std::vector<Database*> _all;  ///< Leased or free, for Interrupt.
  bool _isInterrupted = false;  ///< Guarded by _mutex.
};

}  // namespace backend
