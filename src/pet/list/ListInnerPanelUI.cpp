/*
 * Shows one half of the saved characters, room or box, in a recycling grid, and opens a
 * character's page when its cell is clicked. UpdateUI rebuilds the list from the save data, and
 * the grid then asks OnItemUpdate to fill each cell by its index in that list. The two panels know
 * each other, because a change made on the page can affect both.
 */
#include "pet/list/ListInnerPanelUI.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/list/CharacterPopup.h"
#include "ui/popup/PopupManager.h"
#include "ui/widget/InfiniteScroll.h"

using namespace kit;

namespace {

constexpr int Columns = 4, PooledRows = 6;
constexpr int FewestPlaces = 12;

}  // namespace

void ListInnerPanelUI::OnCreated() {
  const Widget grid = RecyclingGrid(isRoom ? "roomList" : "boxList", Box().Add<ListMenuCellUI>(), Columns,
                                    ListMenuCellUI::Size, PooledRows);
  const Widget empty =
      Column({Image("list/box_front").Hug(), Note(Localize("menu_list_box_empty"))}).Width(900);
  Box({grid.Fill().Padding(12, 28).Bind(_scroll).Bind(_infiniteScroll), empty.Bind(_emptyNote)})
      .Fill()
      .Become(node());
}

void ListInnerPanelUI::UpdateUI() {
  _characters = Mgr::Save().chara().allCharacters();
  // Drops the other half: the room panel loses those with `inBox` set, the box panel those
  // without.
  std::erase_if(_characters, [this](const auto& each) { return each->inBox == isRoom; });
  std::ranges::sort(_characters, std::greater(), &OneCharaData::idx);
  const int count = static_cast<int>(_characters.size());
  // Read before Setup, and limited afterwards because the list may have become shorter than the
  // old position.
  const float offset = _scroll->offset();
  // A short list still gets 12 places. With 5 characters, indexes 5 to 11 have nobody behind them
  // and OnItemUpdate hides their cells.
  _infiniteScroll->Setup(std::max(count, FewestPlaces),
                         [this](int index, Node& cell) { OnItemUpdate(index, cell); });
  _scroll->JumpTo(std::clamp(offset, 0.0f, _scroll->maxOffset()));
  _emptyNote->SetActive(count == 0 && !isRoom);

  const PassiveData& passive = Mgr::Save().play().passive;
  sizeUI->UpdateUI(count, isRoom ? passive.maxSizeOfRoom : passive.maxSizeOfBox);
}

void ListInnerPanelUI::OnActivate() {
  if (ignoreLastPos) _scroll->JumpTo(0);
  UpdateUI();
}

void ListInnerPanelUI::OnItemUpdate(int index, Node& cell) {
  if (index >= std::ssize(_characters)) return cell.SetActive(false);
  ListMenuCellUI& card = *cell.Get<ListMenuCellUI>();
  card.Setup(_characters[index]);
  card.SetCallback([this](const auto& data) { OnCellClicked(data); });
}

void ListInnerPanelUI::OnCellClicked(const std::shared_ptr<OneCharaData>& data) {
  const Handle<CharacterPopup> popup = main->popupManager->AddStack<CharacterPopup>();
  popup->Setup(data);
  // Has to precede InstantiateCharacter, which looks in the room for the character's outfit. Stash
  // mode comes last, since Setup would undo it.
  popup->SetMain(main);
  data->tg ? popup->ShowParamWithQuestion() : popup->ShowParam(data->param);
  popup->InstantiateCharacter(data);
  popup->OnHide(*this, [this] { OnPopupHide(); });
  if (main->stateManager->currentStateType() == StateType::Graduate) popup->SetupAsStashMode();
}

void ListInnerPanelUI::OnPopupHide() {
  UpdateUI();
  // A character boxed or taken out leaves one list and enters the other, so both are rebuilt.
  otherPanel->UpdateUI();
}
