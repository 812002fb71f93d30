/*
 * Pins the edge cases of dates, text lengths and rotations, each with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Utf.h"

TEST(DateTime, SpansTheWholeCalendar) {
  EXPECT_EQ(DateTime(1, 1, 1).ticks(), 0);
  EXPECT_EQ(DateTime(2000, 1, 1).ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(DateTime(2026, 12, 26).dayOfWeek(), 6);
  // Sums past either end of the calendar stop at that end.
  EXPECT_EQ(DateTime::Max().AddDays(1e9).ToString(), "9999/12/31 23:59:59");
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  // The span is -1 hour 30, and minutes() gives only its minutes part.
  EXPECT_EQ((DateTime(2020, 1, 1) - DateTime(2020, 1, 1, 1, 30)).minutes(), -30);
}

TEST(DateTime, ParsesOrRefuses) {
  EXPECT_EQ(DateTime::Parse("2024/2/29 9:05"), DateTime(2024, 2, 29, 9, 5));
  EXPECT_EQ(DateTime::Parse("2024-01-01T08:00:00.5+09:00")->ToIso(), "2023-12-31T23:00:00Z");
  for (const char* text : {"", "2023-02-29", "2024-1", "2024-01-01 24:00", "2024-01-01x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Utf, CountsTheWayTheRulesDo) {
  EXPECT_EQ(Utf::Utf16Length("aあ😀"), 4);
  // The emoji takes two units, so a limit of 3 drops it whole.
  EXPECT_EQ(Utf::TruncateUtf16("aあ😀", 3), "aあ");
  // 1 + 2 + 1, and 1 for the Hangul, which Shift JIS lacks.
  EXPECT_EQ(Utf::ShiftJisLength("aあｱ한"), 5);
}

TEST(Rotation, PitchLooksDownAndAnglesComeBack) {
  EXPECT_NEAR((FromEuler({30, 0, 0}) * Vec3(0, 0, 1)).y, -0.5f, 1e-6f);
  // Angles come back within 0 to 360, not as -160 or -10.
  EXPECT_LT(glm::distance(ToEuler(FromEuler({30, 200, 350})), Vec3(30, 200, 350)), 1e-3f);
}
