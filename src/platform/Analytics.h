#pragma once

#include <map>
#include <string>

#include "engine/base/Enum.h"
#include "platform/Platform.h"

namespace platform {

VORLAPET_ENUM(AnalyticsResult, Ok, NotInitialized, Disabled, TooManyRequests, InvalidData)

/// The first analytics service, which takes standard events and crash reports.
class Analytics : public Component {
public:
  virtual AnalyticsResult LevelUp(const std::string& name, int index) = 0;
  virtual AnalyticsResult AchievementStep(int stepIndex, const std::string& achievementId) = 0;
  virtual void SetCrashMetadata(const std::string& key, const std::string& value) = 0;
};

/// The second analytics service, which takes named events.
class EventAnalytics : public Component {
public:
  using Parameters = std::map<std::string, int>;

  /// Mends what the service needs of the system, and gives what is still amiss, if anything.
  virtual Routine<std::optional<std::string>> CheckAndFixDependencies() { co_return std::nullopt; }
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace platform
