/*
 * Reads the system clock and converts between Unix seconds and the text form of UTC times.
 */
#include "backend/Time.h"

#include <fmt/chrono.h>

#include <ctime>

namespace backend {

UnixTime SystemTime() {
  return std::time(nullptr);
}

std::string FormatTime(UnixTime time) {
  const std::tm utc = fmt::gmtime(static_cast<std::time_t>(time));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::optional<UnixTime> ParseTime(const std::string& text) {
  std::tm utc{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc);
  if (end == nullptr || *end != '\0') {
    return std::nullopt;
  }
  // timegm reads the fields as UTC, where mktime would apply the local zone.
  return timegm(&utc);
}

}  // namespace backend
