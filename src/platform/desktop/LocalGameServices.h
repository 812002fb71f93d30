#pragma once

#include <map>

#include "engine/base/Fields.h"
#include "platform/GameServices.h"

namespace platform {

/// Game services for one: the best of what was reported, kept in "achievements.json" in the data folder.
class LocalGameServices : public GameServices {
public:
  struct Records {
    std::map<std::string, double> progress;
    std::map<std::string, int64_t> scores;
    VORLAPET_FIELDS(progress, scores)
  };

  bool isAvailable() const override { return true; }
  bool isSignedIn() const override { return _isSignedIn; }
  void SignIn() override;

  Routine<Error> ReportScore(std::string leaderboardId, int64_t score) override;
  Routine<Error> ReportProgress(std::string achievementId, double percent) override;
  Routine<> ShowLeaderboard() override;
  Routine<> ShowAchievements() override;

  const Records& records() const { return _records; }
  void OnCreated() override;

private:
  template <class Value>
  Routine<Error> Record(std::map<std::string, Value> Records::* table, std::string id, Value value);

  Records _records;
  /// The file on disk could not be read; it goes aside before the first write, so nothing in it is lost.
  bool _isUnreadable = false;
  bool _isSignedIn = false;
};

}  // namespace platform
