/*
 * Tests a recycling grid of three columns with two row counts and with cells that follow the
 * list's width. Each tab sets isToggle1On and refills the grid. The refill hands over
 * OnUpdateItem, which uses activeCount() to choose between numbering a cell and hiding it.
 */
#include "devtools/scenes/InfiniteScrollTest.h"

#include "ui/widget/InfiniteScroll.h"

namespace {

constexpr Vec2 CellSize{300, 140};
constexpr int PooledRows = 6;

}  // namespace

void InfiniteScrollItemTest::OnCreated() {
  using namespace kit;
  Box({Label().FontSize(Theme::BodyText).Fill().Bind(textUI)}).Plated(Theme::Sun, 28).Fill().Build(node());
}

void InfiniteScrollTest::OnCreated() {
  using namespace kit;
  const Widget cell = Box().Add<InfiniteScrollItemTest>();
  BuildScreen("InfiniteScrollTest",
              {Row({Tab("set1", "30 rows").OnToggle([this](bool isOn) { OnToggle1(isOn); }),
                    Tab("set2", "40 rows").OnToggle([this](bool isOn) { OnToggle2(isOn); })})
                   .Spacing(16)
                   .Height(104),
               TestButton("aspect", "OnChangeAspectRatio", [this] { OnChangeAspectRatio(); }),
               RecyclingGrid("rows", cell, 3, CellSize, PooledRows)
                   .Height(560)
                   .Bind(scrollRect)
                   .Bind(infiniteScroll)
                   .Bind(gridLayout)});
  Log::Info("{}, {}", node().name, "InfiniteScrollGrid");
  Refill(max1);
}

void InfiniteScrollTest::Refill(int count) {
  infiniteScroll->Setup(count, [this](int index, Node& row) { OnUpdateItem(index, row); });
}

void InfiniteScrollTest::OnToggle1(bool isOn) {
  // The tab that is switched off reports too; only the one switched on may refill.
  if (!isOn) return;
  Log::Info("ToggleOn1");
  // Must change before Refill, as OnUpdateItem measures each index against the set that this flag
  // selects.
  isToggle1On = true;
  Refill(max1);
  scrollRect->JumpTo(scrollRect->offset());
}

void InfiniteScrollTest::OnToggle2(bool isOn) {
  if (!isOn) return;
  Log::Info("ToggleOn2");
  isToggle1On = false;
  Refill(max2);
  scrollRect->JumpTo(scrollRect->offset());
}

void InfiniteScrollTest::OnUpdateItem(int index, Node& row) {
  Log::Info("{}: {}", index, row.name);
  if (index < 0 || index >= activeCount()) {
    row.SetActive(false);
    return;
  }
  // Cells are reused, so one that was hidden for an earlier index has to be shown again.
  row.SetActive(true);
  row.GetInChildren<InfiniteScrollItemTest>()->textUI->SetText(std::to_string(index));
}

void InfiniteScrollTest::OnChangeAspectRatio() {
  // Stores the cell size on the first call only, so that later calls scale from the original and
  // not from an already scaled size.
  if (!std::exchange(isSetOriginalCellDelta, true)) originalCellSize = gridLayout->cellSize;
  const float width = scrollRect->node().size().x;
  Log::Info("{}", scrollRect->node().sizeDelta().x);
  Log::Info("{}", width);
  const float cellWidth = width / 3;
  // A width of 960 gives cells 320 wide and, from an original of 300 by 140, 320 / 300 * 140,
  // about 149 high.
  gridLayout->cellSize = {cellWidth, cellWidth / originalCellSize.x * originalCellSize.y};
  scrollRect->node().InvalidateLayout();
}
