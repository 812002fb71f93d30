/*
 * Runs short CSV texts through ParseCsv and ReadTable and compares the cells, the filled
 * SerifTable rows and the exact wording of the problems. ReadTable matches header names to row
 * fields, and what it rejects ends up in the ContentReport passed in.
 */
#include "core/content/TableReader.h"

#include <gmock/gmock.h>

#include "core/tables/Speech.h"

namespace {

using testing::ElementsAre;

TEST(TableReaderTest, ReadsQuotingAndCountsLines) {
  ContentReport report;
  const auto records = ParseCsv(
      "\xEF\xBB\xBF"
      "a,b\r\n\n\"x,\"\"y\"\"\nz\",\n,last",
      "t.csv", report);

  ASSERT_EQ(records.size(), 3u);
  EXPECT_THAT(records[0].cells, ElementsAre("a", "b"));
  EXPECT_THAT(records[1].cells, ElementsAre("x,\"y\"\nz", ""));
  EXPECT_THAT(records[2].cells, ElementsAre("", "last"));
  EXPECT_EQ(records[2].line, 5);
  EXPECT_TRUE(report.isClean());
}

// The letters of a charaType may be swapped, as YM gives MY, and an empty cell leaves Any or an
// empty list in place.
TEST(TableReaderTest, TakesColumnsInAnyOrderAndKeepsDefaults) {
  ContentReport report;
  SerifTable table;
  ReadTable("periodOfTime,serifId,rewardIds,charaType\nMorning|Night,7,1;-2,YM\n,8,,\n", "t.csv", table,
            report);

  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table[0].periodOfTime, PeriodType::Morning | PeriodType::Night);
  EXPECT_THAT(table[0].rewardIds, ElementsAre(1, -2));
  EXPECT_EQ(table[0].charaType, ParamType::MY);
  EXPECT_EQ(table.Find(8)->periodOfTime, PeriodType::Any);
  EXPECT_TRUE(table.Find(8)->rewardIds.empty());
  EXPECT_TRUE(report.isClean());
}

TEST(TableReaderTest, NamesFileLineAndReason) {
  for (const auto& [csv, problem] : std::vector<std::pair<const char*, const char*>>{
           {"", "t.csv: has no header line"},
           {"serifId,colour\n1,red", "t.csv:1: unknown column \"colour\""},
           {"serifId,serifId\n1,2", "t.csv:1: repeats the column \"serifId\""},
           {"serifId\n1\n2,3", "t.csv:3: has 2 cells, not 1"},
           {"serifId\n1.5", "t.csv:2: serifId \"1.5\" is not a whole number"},
           {"serifId\n99999999999", "t.csv:2: serifId \"99999999999\" is not a whole number"},
           {"rewardIds\n1;", "t.csv:2: rewardIds \"1;\" is not a whole number"},
           {"charaType\nL|Q", "t.csv:2: charaType \"L|Q\" is an unknown name"},
           {"hasPlayerName\nyes", "t.csv:2: hasPlayerName \"yes\" is neither true nor false"},
           {"serifId\n\"1\n2", "t.csv:2: a quoted cell does not end properly"},
       }) {
    ContentReport report;
    SerifTable table;
    ReadTable(csv, "t.csv", table, report);
    EXPECT_THAT(report.problems(), ElementsAre(problem));
  }
}

}  // namespace
