/*
 * Builds addresses from the config, the device and the save, and hands them to the browser. Both
 * forms work alike: a list of values is paired by position with the field ids of the config,
 * escaped, and joined into a query behind the base address. The store address is the configured
 * page, or one made from the package name when that is empty.
 */
#include "online/config/Links.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "engine/files/Browser.h"
#include "flow/Mgr.h"
#include "flow/version/VersionManager.h"

namespace Links {
namespace {

/// The event whose candies the questionnaire asks about.
constexpr int QuestionnaireEventId = 22;

struct Device {
  std::string platform, model, system;
};

Device ThisDevice() {
  // Zeroed first, so that a failing uname leaves empty names instead of garbage.
  utsname names{};
  uname(&names);
  return {names.sysname, names.machine, fmt::format("{} {}", names.sysname, names.release)};
}

std::string UrlEscape(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    // Bytes from 0x80 up are kept from isalnum, whose answer for them depends on the locale. So "a
    // b" becomes "a%20b", and a UTF-8 letter of two bytes becomes two escapes.
    const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_' || byte == '.';
    escaped += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

/// The values start over when there are more fields than values.
std::string Prefill(const std::vector<std::string>& fieldIds, const std::vector<std::string>& values) {
  std::string query;
  // Needs at least one value, since the index is taken modulo their number. Three fields with two
  // values get values 0, 1 and 0.
  for (size_t i = 0; i < fieldIds.size(); ++i)
    query += fmt::format("{}{}={}", i > 0 ? "&" : "", fieldIds[i], UrlEscape(values[i % values.size()]));
  return query;
}

}  // namespace

std::string GetStoreUrl() {
  const ConfigDefines& config = Defines().config;
  return config.storePageUrl.empty() ? "market://details?id=" + config.packageName : config.storePageUrl;
}

void OpenStoreUrl() {
  Browser::Open(GetStoreUrl());
}

void OpenFormURL(std::string_view userId, std::string_view programMessage) {
  const ConfigDefines& config = Defines().config;
  if (config.formUrl().empty()) return;
  const Device device = ThisDevice();
  // The order must match formFieldIds: the third value fills the field of the third id, so moving
  // one here means moving its id in the config too.
  const std::vector<std::string> values{device.platform,     device.model,
                                        device.system,       Mgr::Version().version(),
                                        std::string(userId), std::string(programMessage)};
  Browser::Open(config.formUrl() + "?" + Prefill(config.formFieldIds, values));
}

void OpenQuestionnaireFromURL(std::string_view userId) {
  const ConfigDefines& config = Defines().config;
  const PlayData& play = Mgr::Save().play();
  const std::vector<std::string> values{
      ThisDevice().system,
      std::to_string(play.rankData.qorvRank),
      Mgr::Version().version(),
      std::string(userId),
      std::to_string(play.mission.ev2sizeOfCandies.Get(QuestionnaireEventId)),
      std::to_string(play.sugoroku.lapNum)};
  Browser::Open(config.questionnaireUrl + "?" + Prefill(config.questionnaireFieldIds, values) + "&");
}

}  // namespace Links
