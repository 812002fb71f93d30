#pragma once

#include "backend/Protocol.h"
#include "backend/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace backend {

class Content;
class Database;

/// Where a service keeps its state, and what it takes from the outside world.
struct ServiceOptions {
  std::filesystem::path database;
  std::filesystem::path contentFolder;
  std::function<UnixTime()> clock = SystemTime;
  /// Hears of troubles that are the operator's to mend. Never given a login id or a token.
  std::function<void(const std::string&)> warn = [](const std::string&) {};
  /// The key that the stores sign receipts with. A secret; without it every receipt is refused.
  std::string storeKey;
};

/// The game service. Safe to call from any thread; each request is one transaction.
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

private:
  std::string Run(const Request& request);
  std::string Download(const Request& request);
  void RefreshContent();

  ServiceOptions _options;
  std::mutex _mutex;
  std::unique_ptr<Content> _content;
  std::unique_ptr<Database> _database;
};

}  // namespace backend
