#pragma once

#include "engine/kit/Kit.h"

/// A list of any length shown by a few rows of cells: the row that scrolls out at one end is refilled at
/// the other. It sits on a ScrollView's content, beside the layout that places the cells.
class InfiniteScrollBase : public Component {
public:
  /// Builds one blank cell below the parent.
  using CellBuilder = std::function<Node&(Node& parent)>;
  /// Fills the cell from the index alone, or hides it when that is past the end.
  using OnUpdateItem = std::function<void(int index, Node& cell)>;

  /// The pool needs one row more than can be partly in view.
  InfiniteScrollBase(CellBuilder buildCell, int rowCount)
      : _buildCell(std::move(buildCell)), _rowCount(rowCount) {}

  /// Starts over at the top, for a new count.
  void Setup(int totalCellCount, OnUpdateItem onUpdateItem);
  /// Refills the cells where they are.
  void UpdateUI();
  void UpdateContentSizeDelta();
  void UpdateTopPaddingAdditionalValue(float value) { _allowance = value; }

  float GetTotalHeight() const;
  Node& GetElementAt(int place) const { return node().child(place); }
  bool isVertical() const { return axis() == Axis::Vertical; }
  float anchoredPosition() const;
  int currentRowNo() const { return _currentRowNo; }

  void OnFrame() override;

protected:
  virtual Axis axis() const = 0;
  virtual int colCount() const { return 1; }
  /// From one row to the next.
  virtual float itemScale() const = 0;

private:
  void SetupFirst();
  void MoveToRow(int row);
  void Refill(int place);
  float leadingPadding() const { return isVertical() ? _origPadding.top : _origPadding.left; }

  CellBuilder _buildCell;
  OnUpdateItem _onUpdateItem;
  Insets _origPadding;
  float _allowance = 0;
  int _rowCount;
  int _totalRowCount = 0;
  int _currentRowNo = 0;
};

/// One cell a row, in a LinearLayout.
class InfiniteScroll : public InfiniteScrollBase {
public:
  using InfiniteScrollBase::InfiniteScrollBase;

private:
  Axis axis() const override { return node().Get<LinearLayout>()->axis; }
  float itemScale() const override;
};

/// Several cells a row, in a GridLayout.
class InfiniteScrollGrid : public InfiniteScrollBase {
public:
  using InfiniteScrollBase::InfiniteScrollBase;

private:
  Axis axis() const override { return node().Get<GridLayout>()->axis; }
  int colCount() const override { return node().Get<GridLayout>()->cellsAcross; }
  float itemScale() const override;
};

namespace kit {

/// A Scroll over an InfiniteScroll of such cells, which need a fixed length. Bind the list and call Setup.
/// The cell is built many times and later, so it binds no handles: give it a component that builds itself.
Widget RecyclingList(std::string name, Widget cell, int pooledRows, Axis axis = Axis::Vertical);
/// The same over an InfiniteScrollGrid.
Widget RecyclingGrid(std::string name, Widget cell, int columns, Vec2 cellSize, int pooledRows);

}  // namespace kit
