#pragma once

#include "engine/routine/Waits.h"
#include "online/server/ServerManager.h"

/// The shape of ServerManager without a back end: every operation succeeds a frame later, with nothing
/// in its answer. For trying a flow out in isolation; the game itself does not use it.
class LocalServerManager : public Component {
public:
  bool HasServerTimeFetched = false;

  void Setup() {}
  bool IsLoggedIn() const { return _isLogin; }
  DateTime AppStartTime() const;
  /// The device's UTC, with an error logged, while there is no server time.
  DateTime Now() const;
  /// From the first moment of the day after the last receipt.
  bool CanReceiveDailyBonus(DateTime lastReceived) const { return Now() >= lastReceived.date().AddDays(1); }

  Routine<ConnRes<platform::LoginAnswer>> Login(std::string customId, bool createAccount);
  /// Tells no time, so the server time stays unfetched.
  Routine<ConnRes<std::optional<platform::TimeAnswer>>> FetchServerTime() {
    return Answer<std::optional<platform::TimeAnswer>>();
  }
  void UpdateStatistics(PlayerStatistics) {}
  Routine<ConnRes<>> UpdateStatisticsAsync(PlayerStatistics) { return Answer<NoContent>(); }
  /// Answers with the paid gems held, and subtracts nothing.
  Routine<ConnRes<platform::BalanceAnswer>> UsePayGem(int amount);
  Routine<ConnRes<platform::DataAnswer>> FetchUserData(std::string) { return Answer<platform::DataAnswer>(); }
  Routine<> UpdateUserData(SaveManager&) { co_await NextFrame(); }
  Routine<ConnRes<std::vector<QorvGift>>> FetchUserGifts() { return Answer<std::vector<QorvGift>>(); }
  Routine<ConnRes<>> ReceiveGift(std::string) { return Answer<NoContent>(); }
  Routine<ConnRes<std::optional<BackupInfo>>> FetchBackupData(std::string) {
    return Answer<std::optional<BackupInfo>>();
  }
  Routine<ConnRes<>> UpdateBackupInfo(std::string, DateTime) { return Answer<NoContent>(); }
  Routine<ConnRes<std::optional<RestoreInfo>>> FetchRestoreInfo(std::string) {
    return Answer<std::optional<RestoreInfo>>();
  }

private:
  template <class T>
  static Routine<ConnRes<T>> Answer(T content = {}) {
    co_await NextFrame();
    co_return ConnRes<T>::Success(std::move(content));
  }

  bool _isLogin = false;
  double _launchSeconds = Clock::MonotonicSeconds();
  DateTime _appStartTime;
};
