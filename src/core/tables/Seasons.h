#pragma once

#include <string_view>
#include <utility>

#include "core/tables/Dates.h"

/// A date that leaves out its year, such as `--12-01T00:00:00+09:00`, comes round every year.
inline bool IsYearlyDate(std::string_view text) {
  return text.starts_with("--");
}

/// That moment of the year 2000, which has every day. None when it is no such text.
inline std::optional<DateTime> ParseYearlyDate(std::string_view text) {
  if (!IsYearlyDate(text)) return std::nullopt;
  return ParseLocalDate("2000" + std::string(text.substr(1)));
}

/// Where a moment falls within its year, to tell which of two comes first in any year.
inline std::pair<int, TimeSpan> PlaceInYear(DateTime date) {
  return {date.month() * 100 + date.day(), date.timeOfDay()};
}

/// Whether `now` lies within a window that comes round every year, both ends included. A window may run over
/// the new year. A text that is no such date shuts the window.
inline bool IsWithinYearlyWindow(std::string_view start, std::string_view end, DateTime now) {
  const std::optional<DateTime> from = ParseYearlyDate(start), to = ParseYearlyDate(end);
  if (!from || !to) return false;
  const auto first = PlaceInYear(*from), last = PlaceInYear(*to), at = PlaceInYear(now);
  return first <= last ? first <= at && at <= last : first <= at || at <= last;
}
