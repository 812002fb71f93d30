#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <string>

#include "engine/base/ProgramPages.h"

namespace {

// Relocated when the program is loaded, then made read-only: it must survive what is forgotten.
const char* const Names[] = {"tea", "jam", "bun"};
int (*const Compare)(const char*, const char*) = &std::strcmp;
int written[4096] = {};

double FilePages() {
  std::ifstream status("/proc/self/status");
  double kilobytes = -1;
  for (std::string word; status >> word;) {
    if (word == "RssFile:") status >> kilobytes;
  }
  return kilobytes;
}

TEST(ProgramPages, ForgottenPagesComeBackAndWhatWasWrittenStays) {
  for (int i = 0; i < 4096; ++i) written[i] = i * 7;
  const std::string before = fmt::format("{} {}", Names[1], 42);
  const double filePages = FilePages();

  EXPECT_GT(ProgramPages::Forget(), 1u << 20);

  EXPECT_LT(FilePages(), filePages);
  EXPECT_EQ(fmt::format("{} {}", Names[1], 42), before);
  EXPECT_STREQ(Names[2], "bun");
  EXPECT_EQ(Compare(Names[0], "tea"), 0);
  for (int i = 0; i < 4096; ++i) ASSERT_EQ(written[i], i * 7);
  EXPECT_GT(ProgramPages::Forget(), 1u << 20);  // Again, with nothing read since.
}

}  // namespace
