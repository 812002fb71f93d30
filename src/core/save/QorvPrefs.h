#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The few values that are kept outside the save files, so that they outlive a broken one. Every change is
/// written at once.
class QorvPrefs {
public:
  static constexpr std::string_view Key_LanguageCode = "usingLanguageCode";
  static constexpr std::string_view Key_UserId = "userId";

  static bool hasLangKey();
  /// The chosen language, or else the one that suits the system's: "ja", "en", "ko" or "zh-cn".
  static std::string GetLandCode();
  static void SetLandCode(std::string_view code);
  /// For a locale name such as "ja_JP.UTF-8". Our Chinese is Traditional, so Simplified gets English.
  static std::string LandCodeOfLocale(std::string_view locale);

  static bool hasUserId();
  static std::optional<std::string> TryGetUserId();
  static void SetUserId(std::string_view id);

  /// Whether an analytics event's first report was sent; none if that was never noted.
  static std::optional<bool> TryGetInfoOnWhetherEventWasSent(std::string_view eventName);
  static void SetInfoOnWhetherEventWasSent(std::string_view eventName, bool wasSent);
};
