/*
 * Checks the pure helpers that format times and keys, pack rotations and make ids.
 */
#include "pet/utils/QorvUtils.h"

#include <gtest/gtest.h>

#include "engine/base/Random.h"

namespace {

using namespace QorvUtils;

TEST(QorvUtils, FormatsTimesAndKeys) {
  EXPECT_EQ(GetLeftSecsText(59), "0:59");
  EXPECT_EQ(GetLeftSecsText(61), "1:01");
  // Minutes do not roll over into hours.
  EXPECT_EQ(GetLeftSecsText(3600), "60:00");
  EXPECT_EQ(FormatBackupKey("abc def\tghijkl"), "ABCD EFGH IJKL");
  EXPECT_EQ(FormatBackupKey("abcde"), "ABCD E");
}

TEST(QorvUtils, PacksRotations) {
  // Angles wrap into 0 to 359 first, so this is 270 + 90 * 1024. Fractions are dropped: 359.9
  // comes back as 359.
  EXPECT_EQ(EulerVector3ToInt({-90, 450, 0}), 92430);
  EXPECT_EQ(IntToVector3(EulerVector3ToInt({359.9f, 180, -1})), Vec3(359, 180, 359));
}

TEST(QorvUtils, IdsDoNotFollowTheGamesSeed) {
  Random::Seed(1);
  const std::string first = GenerateId(2000);
  Random::Seed(1);
  EXPECT_NE(GenerateId(2000), first);
  EXPECT_EQ(first.size(), 2000u);
  EXPECT_EQ(first.find_first_of("0IOQUV"), first.npos);
}

}  // namespace
