#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

/// Seconds since 1970 in UTC.
using UnixTime = std::int64_t;

UnixTime SystemTime();

/// Times travel as "2026-03-05T19:08:00Z".
std::string FormatTime(UnixTime time);
std::optional<UnixTime> ParseTime(const std::string& text);

}  // namespace backend
