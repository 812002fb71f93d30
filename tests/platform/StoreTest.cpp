/*
 * Checks that Decimal turns price text into whole hundredths without rounding and throws on
 * malformed text.
 */
#include "platform/Store.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Decimal, HundredthsAreExactAndCutOff) {
  // A double would make 1998 of 19.99.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"19.99", 1999}, {"120", 12000}, {"1.99", 199}, {"0.5", 50}, {"6.00", 600}, {"2.999", 299}, {"0", 0}};
  for (const auto& [text, hundredths] : cases)
    EXPECT_EQ(Decimal::Parse(text).Hundredths(), hundredths) << text;
}

TEST(Decimal, AnythingButAnAmountIsRefused) {
  // A dot needs digits on both sides, and signs and separators are refused. The last text is all
  // digits and fails on its length.
  for (const char* text : {"", ".5", "5.", "-1", "+1", "1,200", "1.2.3", "abc", "1234567890123456"})
    EXPECT_THROW(Decimal::Parse(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace platform
