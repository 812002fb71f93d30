/*
 * Builds the lesson menu from the lesson table and carries a purchase through to the lesson's
 * scene. Toggling a cell on fills one shared details panel, whose button leads to playSelect;
 * toggling it off hides that panel. playSelect pays, records the lesson and saves before it plays
 * the coin animation and asks for the scene change. Cells keep only their TrainingType and look up
 * the row whenever they need it.
 */
#include "activities/lesson/TrainingMenuPanelUI.h"

#include "activities/lesson/LessonRules.h"
#include "core/save/SaveJournal.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "ui/canvas/HudKit.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MenuUpperInfo.h"

using namespace kit;

namespace {

// The wait between starting the coin animation and asking for the lesson's scene. Payment and save
// are done by then, so this affects only the pacing.
constexpr float PauseForCoinsSecs = 1.7f;

}  // namespace

const TrainingInfo& TrainingMenuCellUI::trainingInfo() const {
  const TrainingInfo* row = Defines().trainingTable.Find(_type);
  if (!row) throw std::runtime_error("The lesson table has no row for " + GetSceneName(_type));
  return *row;
}

void TrainingMenuCellUI::OnCreated() {
  // The base goes first, because the listener below needs the inherited toggleUI.
  MenuCellUI::OnCreated();
  Row({Icon("icon/coin", 40), Label("", Theme::SmallText).Heavy().OneLine().Named("price").Bind(coinTextUI)})
      .Spacing(4)
      .Padding(14, 4)
      .Plated(Theme::Cream, 24)
      .At(Anchor::TopLeft, 14, -14)
      .Build(node());
  Listen(toggleUI->onValueChanged, [this](bool isOn) {
    // The list is read at each change, so callbacks added after creation are called too. A
    // callback must not add another one, since push_back could move the list during this loop.
    for (const auto& callback : _callbacks) callback(isOn);
  });
}

void TrainingMenuCellUI::Setup(bool isLocked) {
  const TrainingInfo& row = trainingInfo();
  // A locked cell hides its name and greys its picture, but its price is still filled in below.
  MenuCellUI::Setup(row.iconAlpha, isLocked ? "？？？" : row.name(), /*isCoinInfo=*/false, isLocked);
  iconImageUI->SetColor(isLocked ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1, 1, 1, 1));
  coinTextUI->SetText(hud::Grouped(row.requiredCoin));
}

void TrainingMenuCellUI::AddOnValueChangedCallback(std::function<void(bool)> callback) {
  _callbacks.push_back(std::move(callback));
}

void TrainingMenuPanelUI::OnCreated() {
  menuHeight = 920;
  showSecs = hideSecs = 0.3f;
  showEase = hideEase = Ease::Linear;
  Widgets cells;
  for (const TrainingInfo& row : Defines().trainingTable)
    cells.push_back(
        Widget(fmt::format("lesson{}", row.type)).Add<TrainingMenuCellUI>(row.type).Size(312, 300));
  Frame({Gap(24), Label(Localize("lesson_menu_title"), 48).Heavy(),
         Grid(3, {312, 300}, cells).Spacing(24).Add<ToggleGroup>().Edit<ToggleGroup>([](ToggleGroup& group) {
           // Lets a tap on the chosen cell clear the choice, which OnToggled answers by hiding the
           // details.
           group.allowSwitchOff = true;
         })})
      .Become(node());
  for (const Handle<TrainingMenuCellUI>& cell : node().GetAllInChildren<TrainingMenuCellUI>())
    buttons.push_back(cell);
  Widget("chosenLesson")
      .Add<MenuUpperInfo>()
      .Width(1032)
      .At(Anchor::Top, 0, 16)
      .Pivot(Anchor::Bottom)
      .Bind(menuUpperInfo)
      .Build(node());
  menuUpperInfo->Hide();
  // Each callback keeps its cell's position in buttons, so the list must not be reordered or
  // shortened afterwards.
  for (int i = 0; i < std::ssize(buttons); ++i)
    buttons[i]->AddOnValueChangedCallback([this, i](bool isOn) { OnToggled(i, isOn); });
}

void TrainingMenuPanelUI::OnActivate() {
  // Runs at each activation, so names and prices follow tables that were read again in the
  // meantime.
  for (const Handle<TrainingMenuCellUI>& cell : buttons) cell->Setup(/*isLocked=*/false);
}

void TrainingMenuPanelUI::OnDeactivate() {
  for (const Handle<TrainingMenuCellUI>& cell : buttons) cell->SetToggleOn(false);
  // Hidden explicitly, so that this doesn't depend on a toggle reporting a change.
  menuUpperInfo->Hide();
}

void TrainingMenuPanelUI::OnToggled(int index, bool isOn) {
  if (!isOn) return menuUpperInfo->Hide();
  const TrainingInfo& row = buttons.at(index)->trainingInfo();
  menuUpperInfo->Setup();
  menuUpperInfo->SetTitle(row.name());
  menuUpperInfo->SetIconImage(row.iconAlpha);
  menuUpperInfo->SetItem1Info(Localize("lesson_price"), hud::Grouped(row.requiredCoin));
  menuUpperInfo->SetDescription(row.description());
  // The coins are compared with the price here, when the cell is toggled on; playSelect makes no
  // such comparison itself.
  menuUpperInfo->SetPurchaseButton(LessonRules::CanAfford(row, Mgr::Save().inplay().coin),
                                   Localize("lesson_go"));
  // Captures the type and not the row, because a reference into the tables could dangle once they
  // are read again.
  menuUpperInfo->SetPurchaseCallback([this, type = row.type] { OnPurchaseClicked(type); });
  menuUpperInfo->Show();
}

void TrainingMenuPanelUI::OnPurchaseClicked(TrainingType type) {
  StartRoutine(playSelect(type));
}

PlayData& TrainingMenuPanelUI::play() const {
  return Mgr::Save().play();
}

Routine<> TrainingMenuPanelUI::playSelect(TrainingType type) {
  // A local of the routine, so the lock lasts through the pause below until the routine ends.
  const auto lock = Mgr::UI().Locked();
  const TrainingInfo* row = Defines().trainingTable.Find(type);
  // Leaves before the sound and the payment, so an unknown lesson costs nothing.
  if (!row) co_return;
  Mgr::Audio().PlaySound(AudioManager::heartTap, 1);
  LessonRules::Pay(*row, Mgr::Save().inplay(), play().mission);
  // The price and the lesson's record reach the disk in one step, before the coins fly and the scene
  // fades: a kill from here on finds the lesson paid and ends it with its raise at the next start.
  Mgr::Save().state().training.Start(row->type);
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::State, SaveFile::InPlay, SaveFile::Play});
  main().ui->upper->coinUI->PlayConsume(-row->requiredCoin, 1);
  co_await WaitSeconds(PauseForCoinsSecs);
  main().stateManager->ChangeTrainingState(row->type);
}
