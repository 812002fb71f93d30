/*
 * Lists the owned furniture of the chosen kind and carries one piece into layout mode. Activation
 * and a change of tab both end in Rebuild, which clears the selection, filters the table into
 * `_current` and has the grid fill its cells from that list by index. A toggled cell leads to
 * Select, which updates the grid and the card above it, and the card's button leads to
 * OnPlacePressed. Rows are held and compared by address throughout.
 */
#include "room/menu/LayoutMenuPanelUI.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "room/Room.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/InfiniteScroll.h"

using namespace kit;

namespace {

/// Looks without entering the piece in the save data.
int Owned(int furnitureId) {
  return Mgr::Save().item().sizeOfFurniture.Get(furnitureId);
}

}  // namespace

void LayoutMenuPanelUI::OnCreated() {
  menuHeight = 820;
  const Widget cell = Widget("cell").Add<LayoutMenuCellUI>();
  const Widget emptyNote = Note(Localize("layout_menu_empty")).Fill().Bind(_emptyNote);
  Frame({Widget("kinds").Add<FurnitureTypeToggleGroup>().Bind(_tabs),
         RecyclingGrid("furnitureList", cell, 3, {312, 280}, 4)
             .Holding({emptyNote})
             .Grow()
             .Bind(_scroll)
             .Bind(_grid)})
      .Become(node());
  Widget("chosenFurniture")
      .Add<LayoutMenuUpperInfo>()
      .Width(1032)
      .At(Anchor::Top, 0, 16)
      .Pivot(Anchor::Bottom)
      .Bind(_upperInfo)
      .Build(node());
}

bool LayoutMenuPanelUI::Setup() {
  // Activation and deactivation both call this, so the flag lets just the first call attach the
  // tab callbacks; later ones return false.
  if (std::exchange(_isSetup, true)) return false;
  _tabs->Setup();
  for (const auto& tab : _tabs->toggles)
    tab->SetCallback([this](FurnitureType type) { OnFilterToggled(type); });
  return true;
}

void LayoutMenuPanelUI::OnActivate() {
  Setup();
  // The tab row decides only when no filter has been set yet or the last one is to be ignored.
  if (ignoreLastFilter || _filter == FurnitureType::None) _filter = _tabs->activeToggle()->furnitureType;
  Rebuild();
}

void LayoutMenuPanelUI::OnDeactivate() {
  Setup();
  _upperInfo->Hide();
  _lastScrollPos[_filter] = _scroll->offset();
}

void LayoutMenuPanelUI::OnFilterToggled(FurnitureType filter) {
  // The offset still belongs to the list being left, so it is stored under the old filter, which
  // `exchange` returns as it puts the new one in place. This has to happen before Rebuild moves
  // the scroll.
  _lastScrollPos[std::exchange(_filter, filter)] = _scroll->offset();
  Rebuild();
}

void LayoutMenuPanelUI::Rebuild() {
  // Cleared before the grid is set up, because FillCell compares each row with it to decide which
  // toggle is on.
  _selected = nullptr;
  _upperInfo->Hide();
  _current = Defines().furniture.infoTable.Where(
      [this](const FurnitureInfo& row) { return HasAny(row.type, _filter) && Owned(row.id) > 0; });
  _emptyNote->SetActive(_current.empty());
  _grid->Setup(static_cast<int>(_current.size()),
               [this](int index, Node& cell) { FillCell(index, *cell.Get<LayoutMenuCellUI>()); });
  // A kind with no stored offset gets a new map entry of 0, the same place that
  // `ignoreLastScrollPos` asks for.
  _scroll->JumpTo(ignoreLastScrollPos ? 0 : _lastScrollPos[_filter]);
}

Handle<UIToggle> LayoutMenuPanelUI::FirstCellToggle() const {
  if (_current.empty()) return nullptr;
  // Cells are reused, so their order among the children says nothing about the list; the cell is
  // found by the row it holds. When the first row is scrolled out of view, the result is null.
  for (Node& place : _grid->node().children()) {
    const Handle<LayoutMenuCellUI> cell = place.Get<LayoutMenuCellUI>();
    if (cell && place.isActive() && cell->info == _current.front()) return cell->toggleUI;
  }
  return nullptr;
}

Handle<UIButton> LayoutMenuPanelUI::placeButton() const {
  const Handle<Node> decide = _upperInfo->node().Find("decide");
  return decide ? decide->GetInChildren<UIButton>() : nullptr;
}

int LayoutMenuPanelUI::sizeOfLeft(int furnitureId) const {
  // With 3 owned and 2 standing in the room, 1 is left, and the cell reads "1/3".
  return Owned(furnitureId) - main().room->layout->GetCurrentSizeOf(furnitureId);
}

void LayoutMenuPanelUI::FillCell(int index, LayoutMenuCellUI& cell) {
  // An index outside the list hides its cell instead of filling it: with 7 pieces, index 6 is the
  // last one shown and 7 is hidden.
  const bool isListed = index >= 0 && index < std::ssize(_current);
  cell.node().SetActive(isListed);
  if (!isListed) return;
  const FurnitureInfo& row = *_current[index];
  cell.Setup(row);
  cell.UpdateSizeText(sizeOfLeft(row.id), Owned(row.id));
  // Set silently, since a reported change would run Select through `onToggled` while cells are
  // still being filled.
  cell.toggleUI->SetOnWithoutEvent(&row == _selected);
  cell.onToggled = [this](LayoutMenuCellUI& toggled, bool isOn) { Select(isOn ? toggled.info : nullptr); };
}

void LayoutMenuPanelUI::Select(const FurnitureInfo* row) {
  // Stored before the grid is updated, so that cells filled from then on mark the right row. Null
  // stands for no choice and hides the card.
  _selected = row;
  _grid->UpdateUI();
  if (!row) return _upperInfo->Hide();
  const int spare = sizeOfLeft(row->id);
  _upperInfo->Describe(*row);
  _upperInfo->SetItem2Info(Localize("number_of_possession"), fmt::format("{} / {}", spare, Owned(row->id)));
  _upperInfo->SetPurchaseButton(spare > 0, Localize("layout_place"));
  _upperInfo->SetPurchaseCallback([this, row] { OnPlacePressed(*row); });
  _upperInfo->Show();
}

void LayoutMenuPanelUI::OnPlacePressed(const FurnitureInfo& row) {
  // Wallpaper is exempt from the limit on places. For the rest, reaching the limit is enough to
  // refuse, as the new piece would be one more: with a limit of 50, the piece after the 50th is
  // turned down.
  if (!row.isWallPaper() &&
      main().room->layout->sizeOfPlaces() >= Mgr::Save().play().passive.maxSizeOfPlaces) {
    NotificationPopup::Enqueue(*main().popupManager, "menu_fur_size_error_h", "menu_fur_size_error_d");
    return;
  }
  // Written before the change of state, so that the id is already in the save data when layout
  // mode starts. If that mode is already running, just the id changes.
  Mgr::Save().state().layout.furnitureId = row.id;
  if (main().stateManager->currentStateType() != StateType::Layout)
    main().stateManager->ChangeState(StateType::Layout);
  main().menuUI().HideWindow(false);
  main().menuUI().bottomMenuUI->Hide(true);
}
