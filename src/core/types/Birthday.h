#pragma once

#include "core/types/AgeRatingType.h"
#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

/// The player's birthday, which is celebrated every year and decides which ads may be shown.
struct Birthday {
  static constexpr int Unset = -1;

  int year = Unset;
  int month = Unset;
  int day = Unset;
  VORLAPET_FIELDS(year, month, day)

  /// Whether all three are set; the calendar is not consulted.
  bool isValid() const { return year != Unset && month != Unset && day != Unset; }
  static bool IsValidDate(int year, int month, int day);

  /// Midnight of that day; a day past the month's end is pulled back to its last.
  DateTime ToDateTime() const;
  /// Whole years by the calendar; 0 for a birthday in the future.
  int GetAge(DateTime now) const;
  /// `T` while no birthday is set.
  AgeRatingType GetAgeRatingType(DateTime now) const;

  bool operator==(const Birthday&) const = default;
};
