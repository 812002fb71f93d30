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
  area.View().EventIconButtons()[1]->OnButtonClicked();
  EXPECT_EQ(clicked, 213);

  save.item().BuyShopItem(210);
  area.View().CheckPackIconBought();
  EXPECT_EQ(TextsOf(area.node()), "Pack|1 day|Fortunes");
  area.OnMainButtonClicked();
  EXPECT_EQ(TextsOf(area.node()), "");
}

TEST_F(EventButtonAreaTest, NothingShowsBelowRankThree) {
  save.play().rankData.qorvRank = 2;
  area.Setup({PackEndingIn(210, 20)}, {});
  area.ShowAll();
  EXPECT_FALSE(area.node().isActive());
}
