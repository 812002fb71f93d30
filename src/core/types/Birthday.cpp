/*
 * Turns a stored birthday into a date, an age and an ad rating.
 */
#include "core/types/Birthday.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int TeenAge = 13;
constexpr int AdultAge = 18;
}  // namespace

bool Birthday::IsValidDate(int year, int month, int day) {
  return DateTime::IsValid(year, month, day);
}

DateTime Birthday::ToDateTime() const {
  // Tested with day 1 so that only year and month can fail; 31 April then becomes 30 April.
  if (!IsValidDate(year, month, 1)) return {};
  return {year, month, std::clamp(day, 1, DateTime::DaysInMonth(year, month))};
}

int Birthday::GetAge(DateTime now) const {
  const DateTime born = ToDateTime();
  // Born 20 May 2010, on 19 May 2023: 13 - 1 = 12, which rates PG.
  const bool isStillToCome = std::pair(now.month(), now.day()) < std::pair(born.month(), born.day());
  return std::max(now.year() - born.year() - isStillToCome, 0);
}

AgeRatingType Birthday::GetAgeRatingType(DateTime now) const {
  if (!isValid()) return AgeRatingType::T;
  const int age = GetAge(now);
  if (age >= AdultAge) return AgeRatingType::MA;
  return age < TeenAge ? AgeRatingType::PG : AgeRatingType::T;
}
