#pragma once

#include "pet/list/ListWidgets.h"
#include "ui/menu/ToggleMenuPanelBaseUI.h"

class InfiniteScrollGrid;

/// The characters in the room, or those in the box, newest first.
class ListInnerPanelUI : public InnerPanelBaseUI {
public:
  const bool isRoom;
  Handle<ListSizeCardUI> sizeUI;
  Handle<ListInnerPanelUI> otherPanel;

  explicit ListInnerPanelUI(bool isRoom) : isRoom(isRoom) {}

  /// Reads the save data anew, and stays where it was scrolled to.
  void UpdateUI();

  void OnCreated() override;
  void OnActivate() override;

private:
  void OnItemUpdate(int index, Node& cell);
  void OnCellClicked(const std::shared_ptr<OneCharaData>& data);
  void OnPopupHide();

  std::vector<std::shared_ptr<OneCharaData>> _characters;
  Handle<InfiniteScrollGrid> _infiniteScroll;
  Handle<ScrollView> _scroll;
  Handle<Node> _emptyNote;
};
