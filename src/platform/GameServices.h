#pragma once

#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "platform/Platform.h"

namespace platform {

VORLAPET_ENUM(AuthStatus, NotAvailable, Authenticating, Authenticated)

struct AuthChange {
  AuthStatus status = AuthStatus::NotAvailable;
  std::string localPlayer;
  std::optional<std::string> error;
};

/// Sign-in, achievements and leaderboards.
class GameServices : public Component {
public:
  /// Why a report was not accepted; none when it was.
  using Error = std::optional<std::string>;

  Signal<const AuthChange&> onAuthChange;

  virtual bool isAvailable() const = 0;
  virtual bool isSignedIn() const = 0;
  virtual void SignIn() = 0;

  virtual Routine<Error> ReportScore(std::string leaderboardId, int64_t score) = 0;
  virtual Routine<Error> ReportProgress(std::string achievementId, double percent) = 0;
  /// These end when the player closes the view. The leaderboard is that of all time.
  virtual Routine<> ShowLeaderboard() = 0;
  virtual Routine<> ShowAchievements() = 0;
};

}  // namespace platform
