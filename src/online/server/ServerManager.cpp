/*
 * Keeps the login and the server clock that the other operations rely on. `Login` stores the
 * player's id and entity, and `LoginScope` saves and restores them together with the service's
 * token. `FetchServerTime` stores the base times to which `Elapse` adds the running time.
 */
#include "online/server/ServerManager.h"

#include "engine/base/Log.h"
#include "engine/routine/Waits.h"
#include "platform/service/ServiceClient.h"

ServerManager::LoginScope::LoginScope(ServerManager& server)
    : _server(server),
      _service(platform::Service()),
      _token(_service->token()),
      _backendId(server._myBackendId),
      _entity(server._myEntity) {}

// After a login as another player the ids differ, and token, id and entity go back together. The
// handles are checked because either object may be gone by now.
ServerManager::LoginScope::~LoginScope() {
  // Of two logins of the same player, the newer lasts longer.
  if (!_server || !_service || _server->_myBackendId == _backendId) return;
  _service->SetToken(_token);
  _server->_myBackendId = _backendId;
  _server->_myEntity = _entity;
}

void ServerManager::Setup() {
  friendList = {};
  userCandidates = {};
  likesReport = {};
  // None, not an empty map, which would pass for a catalogue that was read and holds nothing. The
  // login and the clock are left as they are.
  _itemId2giftItems.reset();
}

Routine<ConnRes<platform::LoginAnswer>> ServerManager::Login(std::string customId, bool createAccount) {
  if (platform::Service().titleId.empty()) {
    Log::Error("The title id is not set.");
    // The failure comes a frame later, so a caller that tries again in a loop still lets frames
    // pass.
    co_await NextFrame();
    co_return ConnRes<platform::LoginAnswer>::Failure(ErrorCode::NotConfigured, "The title id is not set.");
  }
  auto answer = co_await platform::Service().Login(std::move(customId), createAccount);
  // A failed login leaves the previous id and entity in place.
  if (!answer.isError) {
    _myBackendId = answer.content.playerId;
    _myEntity = answer.content.entity;
  }
  co_return answer;
}

Routine<ConnRes<platform::TimeAnswer>> ServerManager::FetchServerTime() {
  auto answer = co_await platform::Service().Call<platform::TimeAnswer>("time");
  if (!answer.isError) {
    _hasServerTimeFetched = true;
    _appStartUtcTime = answer.content.time;
    _appStartTime = answer.content.time.ToLocalTime();
  }
  co_return answer;
}

bool ServerManager::isLoggedIn() const {
  return platform::Service().isLoggedIn();
}

DateTime ServerManager::appStartTime() const {
  CheckServerTime();
  return _appStartTime;
}

void ServerManager::CheckServerTime() const {
  // Only logs; the callers go on with whatever base time they have.
  if (!_hasServerTimeFetched) Log::Error("ServerTime が取得できていない");
}

DateTime ServerManager::Elapse(DateTime base) const {
  CheckServerTime();
  // Fractions are dropped: 90.7 seconds add 90.
  return base.AddSeconds(std::trunc(Clock::MonotonicSeconds() - _launchSeconds));
}

std::shared_ptr<QorvUserInfo> ServerManager::MakeUserInfo(const platform::Profile& profile,
                                                          std::vector<std::string> tags) const {
  // A profile without a last login counts as seen just now, which needs the server time to be
  // fetched first.
  const DateTime lastLogin = profile.lastLogin ? *profile.lastLogin : Now_Utc();
  return std::make_shared<QorvUserInfo>(profile.playerId, profile.displayName, lastLogin, profile.created,
                                        profile.statistics, std::move(tags));
}
