/*
 * Gives a recycling grid of three columns 100 items and checks that after each jump the reused
 * cells stand where their index belongs.
 */
#include "ui/widget/InfiniteScroll.h"

#include "support/EngineTest.h"

namespace {

using InfiniteScrollTest = EngineTest;

TEST_F(InfiniteScrollTest, EachCellInViewShowsTheIndexOfItsPlace) {
  Handle<InfiniteScrollGrid> list;
  Handle<ScrollView> view;
  kit::RecyclingGrid("list", kit::Box(), 3, {84, 84}, 4).Size(400, 250).Bind(list).Bind(view).Build(scene);
  std::map<const Node*, int> shown;
  list->Setup(100, [&](int index, Node& cell) { shown[&cell] = index; });
  EXPECT_EQ(list->GetTotalHeight(), 34 * 100 + 24);

  // 34 rows less the 4 that have cells make row 30 the last possible first row, so the jump to 1e5
  // ends there.
  for (const auto& [offset, firstRow] : {std::pair{250.0f, 2}, {1e5f, 30}, {130.0f, 1}, {0.0f, 0}}) {
    view->JumpTo(offset);
    Frames(1);
    EXPECT_EQ(list->currentRowNo(), firstRow);
    for (const auto& [cell, index] : shown) EXPECT_EQ(cell->anchoredPosition().y, -12 - index / 3 * 100 - 42);
  }
  EXPECT_EQ(shown.size(), 12);
}

}  // namespace
