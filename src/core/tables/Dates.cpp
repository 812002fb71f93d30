/*
 * Turns date texts from the tables into local times and period ends, with a fallback chosen
 * separately for each end.
 */
#include "core/tables/Dates.h"

bool IsBlank(std::string_view text) {
  // An empty text has no such character either, so it counts as blank.
  return text.find_first_not_of(" \t\r\n") == text.npos;
}

std::optional<DateTime> ParseLocalDate(std::string_view text) {
  const auto date = DateTime::Parse(text);
  return date && date->kind() == DateKind::Utc ? date->ToLocalTime() : date;
}

DateTime ParsePeriodStart(std::string_view text) {
  return IsBlank(text) ? DateTime() : ParseLocalDate(text).value_or(DateTime::Max());
}

DateTime ParsePeriodEnd(std::string_view text) {
  return IsBlank(text) ? DateTime::Max() : ParseLocalDate(text).value_or(DateTime());
}
