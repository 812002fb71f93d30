/*
 * Turns analytics, review and ad calls into activity log lines, and answers push, tracking and
 * link requests with fixed values or the launch URL. Callbacks run inside the call that takes
 * them, so a caller must have its own state ready before it registers, asks or subscribes. Only
 * LaunchLink holds state: the URL it has yet to hand over.
 */
#pragma once

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/desktop/ActivityLog.h"

// The stand-ins that show nothing: they answer at once, and at most write to the activity log.
namespace platform {

class LoggedAnalytics : public Analytics {
public:
  AnalyticsResult LevelUp(const std::string& name, int index) override {
    return Write(fmt::format("level_up {} index={}", name, index));
  }
  AnalyticsResult AchievementStep(int stepIndex, const std::string& achievementId) override {
    return Write(fmt::format("achievement_step {} step={}", achievementId, stepIndex));
  }
  void SetCrashMetadata(const std::string& key, const std::string& value) override {
    Write(fmt::format("crash_metadata {}={}", key, value));
  }

private:
  static AnalyticsResult Write(const std::string& what) {
    Get<ActivityLog>().Write("analytics", what);
    return AnalyticsResult::Ok;
  }
};

class LoggedEventAnalytics : public EventAnalytics {
public:
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    std::string what = name;
    // Parameters are appended in the container's own order, so a "coins" of 5 adds " coins=5" to
    // the event's name.
    for (const auto& [key, value] : parameters) what += fmt::format(" {}={}", key, value);
    Get<ActivityLog>().Write("events", what);
  }
};

class LoggedStoreReview : public StoreReview {
public:
  void Request() override { Get<ActivityLog>().Write("store", "review requested"); }
};

class IdleAdNetwork : public SecondAdNetwork {
public:
  void Initialize(const std::string&, bool) override {
    Get<ActivityLog>().Write("ads", "second network started");
  }
};

class LocalPush : public Push {
public:
  void Register(std::function<void(const Registration&)> onAnswer) override {
    onAnswer({.token = "desktop"});
  }
};

class NoTracking : public TrackingConsent {
public:
  void Request(std::function<void(bool)> onAnswer) override { onAnswer(false); }
};

/// The one link a desktop knows: that on the command line.
class LaunchLink : public DeepLinks {
public:
  explicit LaunchLink(std::string url) : _url(std::move(url)) {}

  Connection Subscribe(std::function<void(const std::string&)> onLink) override {
    // The exchange empties _url before the handler runs, so the link is handed over once, even if
    // the handler subscribes again. A later subscriber hears nothing.
    if (!_url.empty()) onLink(std::exchange(_url, {}));
    return {};
  }

private:
  std::string _url;
};

}  // namespace platform
