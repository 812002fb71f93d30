/*
 * Tests the queue of short news, the wording of a report of likes, and the ticker that plays the
 * lines. PushNews and PopNews work on the manager's queue, while AddNewsShow hands a line straight
 * to the ticker.
 */
#include "online/friends/LikesReport.h"
#include "ui/HudTest.h"

using TinyNewsTest = HudTest;

TEST_F(TinyNewsTest, TheHighestPriorityComesFirstAndOfEqualsTheNewest) {
  TinyNewsManager& news = Mgr::TinyNews();
  for (const auto& [message, priority] : {std::pair("a", 0), {"b", 100}, {"c", 100}, {"d", 0}})
    news.PushNews({.message = message, .priority = priority});
  std::string order;
  for (const int count : {3, 2, 2}) {
    for (const TinyNews& item : news.PopNews(count)) order += item.message;
    order += '.';
  }
  // The first three are c and b, the newer of the two at 100 first, then d; the second pop gives
  // a, and the third finds nothing.
  EXPECT_EQ(order, "cbd.a..");
}

TEST_F(TinyNewsTest, AReportOfLikesBecomesOneLine) {
  LikesReport report;
  const auto line = [&] {
    Mgr::TinyNews().AddMultiplePlayerLikeNews(report);
    // Popping also empties the queue, so the next report starts afresh. Asking for two would
    // reveal a second line.
    const auto items = Mgr::TinyNews().PopNews(2);
    return items.size() == 1 ? items[0].message : std::to_string(items.size()) + " lines";
  };
  report.isFetched = true;
  EXPECT_EQ(line(), "0 lines");
  report.likes["A"] = report.totalLikes = 1;
  EXPECT_EQ(line(), "A visitor left a like.");
  report.likes["B"] = 4;
  report.totalLikes = 5;
  EXPECT_EQ(line(), "Some visitors left 5 likes.");
  report.knownUserInfo =
      std::make_shared<QorvUserInfo>("B", "Plum", DateTime(), DateTime(), std::vector<platform::Statistic>());
  EXPECT_EQ(line(), "Plum and others sent you 5 likes!");
}

TEST_F(TinyNewsTest, LinesPlayInTurnAndTagsInThemAreNotObeyed) {
  TinyNewsUI& ticker = *ui.tinyNewsUI;
  ticker.AddNewsShow({.message = "<b>first"});
  ticker.AddNewsShow({.message = "second"});
  // The first line still shows at 3.3 s and the second has replaced it by 3.8 s.
  Seconds(3.3f);
  EXPECT_EQ(TextsOf(ticker.node()), "<b>first");
  Seconds(0.5f);
  EXPECT_EQ(TextsOf(ticker.node()), "second");
  Seconds(3.5f);
  EXPECT_FALSE(ticker.isShowing());
}
