/*
 * Tests the corner of event icons and banners: which icons show, the time left on them, what a
 * click reports, and where a banner's tag sits. The fixture empties the sale table, PackEndingIn
 * adds a sale and returns its icon, and Setup takes those icons before ShowAll displays them.
 * LocalServerClock supplies the server's time throughout.
 */
#include "ui/HudTest.h"

namespace {

class EventButtonAreaTest : public HudTest {
protected:
  EventButtonAreaTest() {
    save.play().rankData.qorvRank = EventButtonArea::FirstRank;
    // Only the sales made here: the shipped schedule holds some of the same packs.
    Defines().shopHoldInfoTable.rows.clear();
  }
  ~EventButtonAreaTest() override { Defines().shopHoldInfoTable.rows.clear(); }

  EventIconData PackEndingIn(int shopId, double hours) {
    ShopHoldInfo sale;
    sale.shopId = shopId;
    // The extra minute keeps the time left just above the whole hours, so that a sale of 20 hours
    // still reads "20 hours" after a few frames.
    sale.endDateStr = Clock::Now().AddHours(hours).AddMinutes(1).ToString("yyyy-MM-dd HH:mm:ss");
    Defines().shopHoldInfoTable.rows.push_back(sale);
    return {.type = EventIconType::Pack, .shopId = shopId};
  }

  LocalServerClock server;
  EventButtonArea& area = *ui.eventButtonArea;
};

}  // namespace

TEST_F(EventButtonAreaTest, IconsTellTheTimeLeftAndBoughtPacksGo) {
  save.item().BuyShopItem(220);
  // 213 was on sale once before: the days left are those of the sale on now.
  ShopHoldInfo earlier;
  // This sale ended 48 hours ago and its row comes before the running one, so taking the first row
  // with a matching id would give the wrong end.
  earlier.shopId = 213;
  earlier.endDateStr = Clock::Now().AddHours(-48).ToString("yyyy-MM-dd HH:mm:ss");
  Defines().shopHoldInfoTable.rows.push_back(earlier);
  int clicked = 0;
  area.Setup({PackEndingIn(210, 20),
              PackEndingIn(213, 30),
              PackEndingIn(220, 300),
              {.type = EventIconType::Fortune, .fortuneSetId = 0}},
             [&](const EventIconData& icon) { clicked = icon.shopId; });
  area.ShowAll();
  EXPECT_EQ(TextsOf(area.node()), "Pack|20 hours|Pack|1 day|Fortunes");
  // The second icon is 213, as 220 is already bought and gets no icon.
  area.View().EventIconButtons()[1]->OnButtonClicked();
  EXPECT_EQ(clicked, 213);

  save.item().BuyShopItem(210);
  area.View().CheckPackIconBought();
  EXPECT_EQ(TextsOf(area.node()), "Pack|1 day|Fortunes");
  // ShowAll left the corner open, so a single click closes it and no text remains visible.
  area.OnMainButtonClicked();
  EXPECT_EQ(TextsOf(area.node()), "");
}

TEST_F(EventButtonAreaTest, NothingShowsBelowRankThree) {
  save.play().rankData.qorvRank = 2;
  // The sale itself is valid, so it is the rank alone that keeps the corner hidden.
  area.Setup({PackEndingIn(210, 20)}, {});
  area.ShowAll();
  EXPECT_FALSE(area.node().isActive());
}

TEST_F(EventButtonAreaTest, OnlyTheHeldEventsBannerWearsTheTagAndWhollyOnIt) {
  area.Setup({{.type = EventIconType::Fortune, .fortuneSetId = 0}}, {});
  area.SetupBanners({{0, HomeBannerType::Event, 1, 0}, {1, HomeBannerType::Fortune, -1, 0}}, {});
  area.ShowAll();
  // The corner opens showing its icons; closed and opened again, it shows the banners too.
  area.OnMainButtonClicked();
  area.OnMainButtonClicked();
  Frames(2);
  const auto cells = area.node().GetAllInChildren<EventBannerButton>();
  ASSERT_EQ(cells.size(), 2U);
  EXPECT_EQ(TextsOf(cells[0]->node()), "Event");
  EXPECT_EQ(TextsOf(cells[1]->node()), "");

  // Takes corners to world space, because the tag and the cell have different parents and their
  // own rectangles cannot be compared.
  const auto corners = [](const Node& node) {
    const Rect rect = node.rect();
    return std::pair{Vec2(node.TransformPoint(Vec3(rect.min, 0))),
                     Vec2(node.TransformPoint(Vec3(rect.max, 0)))};
  };
  // The text is the tag's label; its parent is the box that must stay within the banner.
  const Node& tag = *cells[0]->node().GetAllInChildren<UIText>().front()->node().parent();
  const auto [tagMin, tagMax] = corners(tag);
  const auto [cellMin, cellMax] = corners(cells[0]->node());
  EXPECT_GE(tagMin.x, cellMin.x);
  EXPECT_GE(tagMin.y, cellMin.y);
  EXPECT_LE(tagMax.x, cellMax.x);
  EXPECT_LE(tagMax.y, cellMax.y);
}
