#pragma once

#include <optional>
#include <string_view>

#include "engine/base/DateTime.h"

bool IsBlank(std::string_view text);

/// A date text as local wall-clock time; one that names a zone is converted. None when it is no date.
std::optional<DateTime> ParseLocalDate(std::string_view text);

/// The two ends of a period. A blank text leaves that end open; a text that is no date shuts the period.
DateTime ParsePeriodStart(std::string_view text);
DateTime ParsePeriodEnd(std::string_view text);
