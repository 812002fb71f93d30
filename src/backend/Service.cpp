#include "backend/Service.h"

#include "backend/operations/Accounts.h"
#include "backend/operations/Inventory.h"
#include "backend/operations/Operations.h"
#include "backend/operations/PlayerData.h"
#include "backend/operations/Title.h"
#include "backend/storage/Schema.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace backend {
namespace {

/// Keys, values and brackets. Unbounded, 4 MiB of brackets would unfold into hundreds of megabytes.
constexpr int MaxJsonParts = 2048;

const Operation* FindOperation(std::string_view name) {
  const auto operations = AllOperations();
  const auto found = std::ranges::find(operations, name, &Operation::name);
  return found != operations.end() ? &*found : nullptr;
}

Json ParseBody(const std::string& body) {
  if (body.size() > MaxRequestBytes) {
    throw ServiceError(ErrorCode::RequestTooLarge, "The request is larger than 4 MiB.");
  }
  const auto count = [parts = 0](int, Json::parse_event_t, Json&) mutable {
    if (++parts > MaxJsonParts) {
      throw ServiceError(ErrorCode::InvalidRequest, "The request has more parts than any operation takes.");
    }
    return true;
  };
  return body.empty() ? Json::object() : Json::parse(body, count, false);
}

/// The save files inside hold login ids, so a new database is readable by its owner alone.
void CreatePrivately(const std::filesystem::path& file) {
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path());
  }
  if (const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      descriptor >= 0) {
    close(descriptor);
  }
}

}  // namespace

Service::Service(ServiceOptions options)
    : _options(std::move(options)), _content(std::make_unique<Content>(_options.contentFolder)) {
  CreatePrivately(_options.database);
  _database = std::make_unique<Database>(_options.database);
  PrepareSchema(*_database);
}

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
    _options.warn(error.what());
    return {ErrorCode::InternalError, "The service could not finish the request."};
  }
}

std::string Service::Run(const Request& request) {
  const Operation* operation = FindOperation(request.operation);
  if (operation == nullptr) {
    throw ServiceError(ErrorCode::UnknownOperation, "No operation has that name.");
  }
  const Json body = ParseBody(request.body);

  const std::scoped_lock lock(_mutex);
  Transaction transaction(*_database, operation->access);
  const std::string player = operation->needsLogin ? accounts::Authenticate(*_database, request.token) : "";
  if (operation->readsContent) {
    RefreshContent();
  }
  std::string answer = ToText(
      operation->run({*_database, *_content, _options.clock(), player, Arguments(body), _options.storeKey}));
  transaction.Commit();
  return answer;
}

std::string Service::Download(const Request& request) {
  const std::scoped_lock lock(_mutex);
  accounts::Authenticate(*_database, request.token);
  return title::Download(*_content, request.operation.substr(FilesOperation.size()));
}

void Service::RefreshContent() {
  try {
    _content->Refresh();
  } catch (const std::exception& error) {
    _options.warn(std::string(error.what()) + " (still serving the earlier content)");
  }
}

void Service::GiveGift(const std::string& player, const std::string& itemId,
                       std::optional<UnixTime> expires) {
  const std::scoped_lock lock(_mutex);
  Transaction transaction(*_database, Access::Write);
  accounts::Require(*_database, player);
  inventory::Give(*_database, *_content, player, itemId, expires);
  transaction.Commit();
}

void Service::SetOperatorData(const std::string& player, const std::string& key,
                              const std::optional<std::string>& value) {
  if (!playerData::IsOperatorKey(key)) {
    throw ServiceError(ErrorCode::NotAuthorized, "That key belongs to the player.");
  }
  const std::scoped_lock lock(_mutex);
  Transaction transaction(*_database, Access::Write);
  accounts::Require(*_database, player);
  if (value) {
    playerData::Set(*_database, player, key, *value);
  } else {
    playerData::Remove(*_database, player, key);
  }
  transaction.Commit();
}

}  // namespace backend
