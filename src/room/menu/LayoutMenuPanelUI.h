#pragma once

#include <map>

#include "room/menu/FurnitureTypeToggleGroup.h"
#include "room/menu/LayoutMenuCellUI.h"
#include "room/menu/LayoutMenuUpperInfo.h"
#include "ui/menu/EachMenuPanelUI.h"

class InfiniteScrollGrid;

/// The furniture that the player owns, by kind. Choosing a piece hands it to layout mode.
class LayoutMenuPanelUI : public EachMenuPanelUI {
public:
  /// Set, it does not come back to the tab, or to the place in the list, where it was left.
  bool ignoreLastFilter = false, ignoreLastScrollPos = false;

  bool isSelected() const { return _selected != nullptr; }
  /// The toggle of the cell that shows the first piece listed, when it is in view.
  Handle<UIToggle> FirstCellToggle() const;
  /// The button that takes the chosen piece to layout mode.
  Handle<UIButton> placeButton() const;
  /// Owned, and not in the room.
  int sizeOfLeft(int furnitureId) const;

  void OnCreated() override;
  bool Setup() override;
  void OnActivate() override;
  void OnDeactivate() override;

private:
  void OnFilterToggled(FurnitureType filter);
  void Rebuild();
  void FillCell(int index, LayoutMenuCellUI& cell);
  void Select(const FurnitureInfo* row);
  void OnPlacePressed(const FurnitureInfo& row);

  Handle<FurnitureTypeToggleGroup> _tabs;
  Handle<LayoutMenuUpperInfo> _upperInfo;
  Handle<ScrollView> _scroll;
  Handle<InfiniteScrollGrid> _grid;
  Handle<Node> _emptyNote;

  /// The rows shown, in table order.
  std::vector<const FurnitureInfo*> _current;
  /// A row and not a cell, since cells are reused as the list scrolls.
  const FurnitureInfo* _selected = nullptr;
  FurnitureType _filter = FurnitureType::None;
  std::map<FurnitureType, float> _lastScrollPos;
  bool _isSetup = false;
};
