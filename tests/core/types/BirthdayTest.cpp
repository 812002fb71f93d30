/*
 * Checks age and age rating on either side of a birthday.
 */
#include "core/types/Birthday.h"

#include <gtest/gtest.h>

TEST(Birthday, AgeAndRatingTurnOnTheCalendarDay) {
  using enum AgeRatingType;
  // One day moves 12 and PG to 13 and T. April 31 does not exist, yet that age is reached by April
  // 30, and a birth in the future counts as 0.
  const struct {
    Birthday born;
    DateTime now;
    int age;
    AgeRatingType rating;
  } cases[] = {
      {{2010, 6, 2}, {2023, 6, 1}, 12, PG},   {{2010, 6, 2}, {2023, 6, 2}, 13, T},
      {{2008, 1, 1}, {2025, 12, 31}, 17, T},  {{2008, 1, 1}, {2026, 1, 1}, 18, MA},
      {{2000, 4, 31}, {2020, 4, 30}, 20, MA}, {{2030, 1, 1}, {2026, 1, 1}, 0, PG},
  };
  for (const auto& [born, now, age, rating] : cases) {
    EXPECT_EQ(born.GetAge(now), age) << now.ToString();
    EXPECT_EQ(born.GetAgeRatingType(now), rating) << now.ToString();
  }
  EXPECT_EQ(ToAdRatingLabel(Birthday().GetAgeRatingType({2026, 1, 1})), "T");
}
