/*
 * Shows a long list through a fixed pool of cells. Setup builds the pool once, returns to row 0
 * and sizes the content for the full count; OnFrame then compares the scroll position with the
 * current row and moves whole rows of cells from one end to the other. Sibling order is the cells'
 * order on screen, and the current row turns a place in it into a data index. Setup has to run
 * before the list shows anything.
 */
#include "ui/widget/InfiniteScroll.h"

void InfiniteScrollBase::SetupFirst() {
  // Kept before MoveToRow first changes it, since later the leading padding also contains the rows
  // scrolled out.
  _origPadding = node().Get<LayoutGroup>()->padding;
  node().GetOrAdd<LayoutElement>().fitsContent = false;
  for (int i = 0; i < _rowCount * colCount(); ++i) _buildCell(node());
}

void InfiniteScrollBase::Setup(int totalCellCount, OnUpdateItem onUpdateItem) {
  _onUpdateItem = std::move(onUpdateItem);
  if (node().childCount() == 0) SetupFirst();
  // Rounds up, so a part-filled last row counts: 10 cells in 3 columns make (10 + 2) / 3 = 4 rows.
  _totalRowCount = (totalCellCount + colCount() - 1) / colCount();
  _allowance = 0;
  MoveToRow(0);
  UpdateUI();
  UpdateContentSizeDelta();
  node().GetInParent<ScrollView>()->JumpTo(0);
}

void InfiniteScrollBase::UpdateUI() {
  for (int place = 0; place < node().childCount(); ++place) Refill(place);
}

/// Cells are named by their data index, unless the owner names them.
void InfiniteScrollBase::Refill(int place) {
  // In 3 columns with row 5 first, place 4 holds index 5 * 3 + 4 = 19.
  const int index = _currentRowNo * colCount() + place;
  Node& cell = GetElementAt(place);
  cell.name = std::to_string(index);
  // Comes before the callback, which may have hidden this cell for an earlier index and may hide
  // it again.
  cell.SetActive(true);
  _onUpdateItem(index, cell);
}

void InfiniteScrollBase::UpdateContentSizeDelta() {
  Vec2 size = node().sizeDelta();
  size[static_cast<int>(axis())] = GetTotalHeight();
  node().SetSizeDelta(size);
}

float InfiniteScrollBase::GetTotalHeight() const {
  return itemScale() * static_cast<float>(_totalRowCount) + _origPadding.total()[static_cast<int>(axis())];
}

float InfiniteScrollBase::anchoredPosition() const {
  // Content moves left as a horizontal list scrolls on, so the sign is turned to make the value
  // grow forwards on both axes.
  return isVertical() ? node().anchoredPosition().y : -node().anchoredPosition().x;
}

/// The padding stands in for the rows that have scrolled out.
void InfiniteScrollBase::MoveToRow(int row) {
  _currentRowNo = row;
  Insets& padding = node().Get<LayoutGroup>()->padding;
  (isVertical() ? padding.top : padding.left) =
      leadingPadding() + std::trunc(itemScale() * static_cast<float>(row));
  node().InvalidateLayout();
}

void InfiniteScrollBase::OnFrame() {
  if (node().childCount() == 0) return;
  const int last = node().childCount() - 1;
  const auto scrolledPast = [&] {
    return anchoredPosition() - leadingPadding() - _allowance -
           itemScale() * static_cast<float>(_currentRowNo);
  };
  // Loops because one frame can pass several rows: with a pitch of 100, 238 past row 0 becomes 138
  // at row 1 and 38 at row 2, where it stops. With 20 rows and 6 pooled, the row goes no higher
  // than 14.
  while (scrolledPast() > itemScale() && _currentRowNo < _totalRowCount - _rowCount) {
    MoveToRow(_currentRowNo + 1);
    for (int i = 0; i < colCount(); ++i) GetElementAt(0).SetAsLastSibling();
    for (int i = colCount() - 1; i >= 0; --i) Refill(last - i);
  }
  while (scrolledPast() < 0 && _currentRowNo > 0) {
    MoveToRow(_currentRowNo - 1);
    // Each move brings the next cell to the last place, so the row keeps its order.
    for (int i = 0; i < colCount(); ++i) GetElementAt(last).SetSiblingIndex(0);
    for (int i = colCount() - 1; i >= 0; --i) Refill(i);
  }
}

float InfiniteScroll::itemScale() const {
  // The first cell stands for all of them, so cells must share one length.
  return LayoutPass::Measure(GetElementAt(0))[static_cast<int>(axis())] + node().Get<LinearLayout>()->spacing;
}

float InfiniteScrollGrid::itemScale() const {
  const GridLayout& grid = *node().Get<GridLayout>();
  return (grid.cellSize + grid.spacing)[static_cast<int>(axis())];
}

namespace kit {
namespace {

template <class List>
Widget Recycling(const Widget& layout, const Widget& cell, int pooledRows) {
  // Holds its own copy of the cell, because the pool is built after this function has returned.
  const InfiniteScrollBase::CellBuilder build = [cell](Node& parent) -> Node& { return cell.Build(parent); };
  return layout.Padding(12).Spacing(16).Add<List>(build, pooledRows);
}

}  // namespace

Widget RecyclingList(std::string name, Widget cell, int pooledRows, Axis axis) {
  const Widget line = axis == Axis::Vertical ? Column({}) : Row({}).Justify(Alignment::Start);
  return Scroll(std::move(name), Recycling<InfiniteScroll>(line, cell, pooledRows), axis);
}

Widget RecyclingGrid(std::string name, Widget cell, int columns, Vec2 cellSize, int pooledRows) {
  return Scroll(std::move(name), Recycling<InfiniteScrollGrid>(Grid(columns, cellSize), cell, pooledRows));
}

}  // namespace kit
