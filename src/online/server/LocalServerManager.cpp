/*
 * Stands in for the back end with a local clock, login flag and gem balance.
 */
#include "online/server/LocalServerManager.h"

#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "flow/Mgr.h"

DateTime LocalServerManager::AppStartTime() const {
  if (!HasServerTimeFetched) Log::Error("ServerTime が取得できていない");
  return _appStartTime;
}

// Adds the monotonic time since construction to the start time, so changing the device's clock
// does not move it: 90 seconds after a start at 12:00:00 it gives 12:01:30.
DateTime LocalServerManager::Now() const {
  const DateTime base = AppStartTime();
  return HasServerTimeFetched ? base.AddSeconds(Clock::MonotonicSeconds() - _launchSeconds) : Clock::UtcNow();
}

Routine<ConnRes<platform::LoginAnswer>> LocalServerManager::Login(std::string, bool) {
  _isLogin = true;
  return Answer<platform::LoginAnswer>();
}

Routine<ConnRes<platform::BalanceAnswer>> LocalServerManager::UsePayGem(int) {
  return Answer(platform::BalanceAnswer{Mgr::Save().item().paygem()});
}
