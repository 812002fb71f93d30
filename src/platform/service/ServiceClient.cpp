/*
 * Turns each request into a routine that sends a message and waits for its answer. Login and
 * Download, like the header's Call, go through Exchange, which attaches the current token. The
 * connection is polled in OnFrame, so a waiting routine moves on only while frames run. Messages
 * from the embedded service's thread collect in a locked list, which OnFrame empties into the log.
 */
#include "platform/service/ServiceClient.h"

#include "backend/transport/Connection.h"
#include "engine/base/Log.h"
#include "engine/files/Paths.h"
#include "engine/routine/Waits.h"
#include "platform/desktop/TestStore.h"

namespace platform {

/// What the embedded service has to say, on its way from that thread to the log.
struct ServiceClient::Warnings {
  std::mutex mutex;
  std::vector<std::string> lines;

  void Add(const std::string& line) {
    const std::scoped_lock lock(mutex);
    lines.push_back(line);
  }

  std::vector<std::string> Take() {
    const std::scoped_lock lock(mutex);
    // Emptying the list in one step keeps the lock short: the caller logs the lines after it is
    // released.
    return std::exchange(lines, {});
  }
};

ServiceClient::ServiceClient(const std::string& serverUrl, bool addsNeighbours)
    : _warnings(std::make_shared<Warnings>()) {
  // The warn callback holds its own share of the warnings, so the list lives at least as long as
  // the callback does.
  backend::ServiceOptions embedded{.database = Paths::data() / "service.db",
                                   .contentFolder = Paths::content() / "backend",
                                   .warn = std::bind_front(&Warnings::Add, _warnings),
                                   .addsNeighbours = addsNeighbours,
                                   .storeKey = TestStoreKey()};
  // Under a virtual clock both kinds of transport run in lockstep, but only the embedded one is
  // given the time as well.
  if (Clock::isVirtual()) {
    embedded.clock = [] { return static_cast<backend::UnixTime>(Clock::UtcNow().unixSeconds()); };
  }
  _connection = std::make_unique<backend::Connection>(
      serverUrl.empty() ? backend::MakeEmbeddedTransport(embedded) : backend::MakeHttpTransport(serverUrl),
      Clock::isVirtual() ? backend::Pacing::Lockstep : backend::Pacing::Background);
}

ServiceClient::~ServiceClient() = default;

Routine<ConnRes<LoginAnswer>> ServiceClient::Login(std::string customId, bool createAccount) {
  auto answer =
      co_await Call<LoginAnswer>("login", {{"customId", customId}, {"createAccount", createAccount}});
  // The token moves out of the answer, so the caller finds an empty one there.
  if (!answer.isError) _token = std::exchange(answer.content.token, {});
  co_return answer;
}

Routine<ConnRes<std::string>> ServiceClient::Download(std::string url) {
  if (url.starts_with(backend::PathPrefix)) url.erase(0, backend::PathPrefix.size());
  if (url.starts_with(backend::FilesOperation)) co_return co_await Exchange(url, "");
  // Waiting a frame here keeps the rule that no answer arrives in the frame of its call.
  co_await NextFrame();
  co_return ConnRes<std::string>::Failure(ErrorCode::ContentNotFound, "That address is not the service's.");
}

void ServiceClient::FailNext(const std::string& operation, const std::string& code) {
  if (operation != "files" && !backend::Service::HasOperation(operation)) {
    throw std::invalid_argument("no operation is named \"" + operation + "\"; see docs/server.md");
  }
  const auto error = backend::ParseErrorCode(code);
  if (!error) throw std::invalid_argument("no error is named \"" + code + "\"; see docs/server.md");
  _connection->FailNext(operation, *error);
}

void ServiceClient::OnFrame() {
  _connection->Poll();
  for (const std::string& line : _warnings->Take()) Log::Error("Service: {}", line);
}

Routine<ConnRes<std::string>> ServiceClient::Exchange(std::string operation, std::string body) {
  // The callback shares this slot, so a late answer still has somewhere to go when the waiting
  // routine has ended.
  const auto response = std::make_shared<std::optional<backend::Response>>();
  _connection->Send({std::move(operation), _token, std::move(body)},
                    [response](const backend::Response& arrived) { *response = arrived; });
  co_await NextFrame();
  co_await WaitUntil([&] { return response->has_value(); });
  auto& [error, text] = **response;
  if (error == ErrorCode::BadCertificate) Log::Error("{}", text);
  co_return error == ErrorCode::None ? ConnRes<std::string>::Success(std::move(text))
                                     : ConnRes<std::string>::Failure(error, std::move(text));
}

}  // namespace platform
