/*
 * Opens news popups on the game's popup stack to check their height and heading, then runs the
 * automatic walk over fetched news. The height helper closes what it opened, so calls within one
 * test do not pile up. The last test relies on a stack that starts empty.
 */
#include <gmock/gmock.h>

#include "engine/text/UIText.h"
#include "online/news/NewsManager.h"
#include "online/news/NewsPopups.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"

namespace {

class NewsPopupsTest : public OnlineTest {
protected:
  /// The popup's height once it is laid out.
  float HeightOf(const std::string& content, std::vector<Sprite> pictures = {}) {
    const Handle<SimpleNewsPopup> popup = Mgr::Popup().PushStack<SimpleNewsPopup>();
    QorvNews news{.newsId = "n", .title = "A title", .key = "n", .content = content};
    // One key for each picture, so that the news and the sprites given to Setup agree in number.
    news.imageKeys.resize(pictures.size(), "picture");
    popup->Setup({}, news, std::move(pictures));
    Frames(2);
    const float height = popup->node().size().y;
    popup->Close();
    // The closed popup gets a second to leave before the next one is pushed.
    Seconds(1);
    return height;
  }
};

TEST_F(NewsPopupsTest, APopupIsItsContentAndThreeHundredMoreAndNeverAboveTwelveEighty) {
  const float oneLine = HeightOf("One line.");
  const float twoLines = HeightOf("One line.\nAnd another.");
  // Its header and margins take 300, and each line of text adds its own height.
  EXPECT_GT(oneLine, 300);
  EXPECT_LT(oneLine, 500);
  EXPECT_GT(twoLines, oneLine);
  std::string long_;
  for (int line = 0; line < 60; ++line) long_ += "A line of a long news.\n";
  // The limit decides here and not the font, so the height can be compared exactly.
  EXPECT_EQ(HeightOf(long_), 1280);
  // 200 + 300 is 500, while 1000 + 300 would be 1300 and is cut to 1280.
  EXPECT_EQ(SimpleNewsPopup::PopupHeight(200), 500);
  EXPECT_EQ(SimpleNewsPopup::PopupHeight(1000), 1280);
}

TEST_F(NewsPopupsTest, AnEmergencyNewsIsHeadedByItsTitleAlone) {
  const Handle<SimpleNewsPopup> popup = Mgr::Popup().PushStack<SimpleNewsPopup>();
  // Contains compares whole strings, so a heading that joined the title with other words would not
  // match.
  popup->Setup({}, QorvNews{.title = "Servers are down", .key = "e", .emergency = true}, {});
  Frames(1);
  std::vector<std::string> texts;
  for (const auto& text : popup->node().GetAllInChildren<UIText>()) texts.push_back(text->text());
  EXPECT_THAT(texts, testing::Contains("Servers are down"));
}

TEST_F(NewsPopupsTest, TheWalkThroughTheNewsLeavesAnEventsNewsToItsStart) {
  // Even forceShow does not make the walk open an event's news.
  Mgr::News().fetchedNews = {QorvNews{.title = "The fair is here",
                                      .key = "event_1",
                                      .type = NewsFormatType::Event,
                                      .forceShow = true,
                                      .eventId = 1}};
  NewsPopupManager& manager = owner.node().Add<NewsPopupManager>();
  Await(manager.CheckAndShowNewsPopup());
  // Unseen still, so that it opens when its event begins.
  EXPECT_FALSE(Mgr::Save().cached().newsKeys.contains("event_1"));
  EXPECT_FALSE(Mgr::Popup().current());
}

}  // namespace
