#pragma once

#include "devtools/scenes/TestScene.h"

class InfiniteScrollGrid;
class ScrollView;

/// One cell of the scroll test: its row number.
class InfiniteScrollItemTest : public Component {
public:
  Handle<UIText> textUI;

  void OnCreated() override;
};

/// The recycling list with two data sets, in a grid that keeps three columns whatever the width.
class InfiniteScrollTest : public TestScene {
public:
  int max1 = 30;
  int max2 = 40;
  Handle<ScrollView> scrollRect;
  Handle<InfiniteScrollGrid> infiniteScroll;
  Handle<GridLayout> gridLayout;
  bool isToggle1On = true;
  bool isSetOriginalCellDelta = false;
  Vec2 originalCellSize{0};

  void OnToggle1(bool isOn);
  void OnToggle2(bool isOn);
  /// Hides a cell past the active set's end; otherwise shows its index.
  void OnUpdateItem(int index, Node& row);
  /// Three columns across the list's width, each cell in the proportions of the first cell size.
  void OnChangeAspectRatio();
  int activeCount() const { return isToggle1On ? max1 : max2; }

  void OnCreated() override;

private:
  void Refill(int count);
};
