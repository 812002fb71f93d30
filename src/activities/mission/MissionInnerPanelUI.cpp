/*
 * Builds and runs the tabs of the mission menu, with one shared base doing the layout, scrolling,
 * filling of rows and paying of rewards. The derived tabs supply the rows, their progress, their
 * statuses and the badge's answer through virtual methods. `OnCreated` must come first, as it
 * binds the list that `Setup` fills. After that, each activation or closed reward popup asks for
 * the rows again and refills the list. The rows are pointers into the mission tables, while
 * statuses and counters live in the save data, so a collected reward changes only the save data
 * and the order shown.
 */
#include "activities/mission/MissionInnerPanelUI.h"

#include "activities/events/QorvEventManager.h"
#include "activities/mission/MissionManager.h"
#include "activities/mission/MissionRules.h"
#include "core/save/SaveJournal.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/mission/MissionProgress.h"
#include "pet/reward/RewardManager.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/shop/ShopMainToggleUI.h"
#include "ui/canvas/HudKit.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopUpWindowBase.h"
#include "ui/widget/InfiniteScroll.h"

using namespace kit;

namespace {

constexpr int PooledRows = 7;

// A vector of pointers to a derived row does not convert to a vector of base pointers, although
// each single pointer does, so a new vector is built from the range. Order is kept and the rows
// themselves are not copied.
template <class Row>
std::vector<const MissionInfo*> Widen(const std::vector<const Row*>& rows) {
  return {rows.begin(), rows.end()};
}

}  // namespace

void MissionInnerPanelUI::OnCreated() {
  const Widget cell = Widget("mission").Add<MissionCondRow>().Height(MissionCondRow::Height);
  const Widget list = RecyclingList(fmt::format("missions{}", missionType), cell, PooledRows)
                          .Bind(_scroll)
                          .Bind(infiniteScroll);
  // A tab with nothing in it says so, rather than standing blank.
  const Widget empty = Note(Localize("mission_list_empty")).Named("noMissions").Bind(_emptyNote).Hidden();
  // The list and the note fill the same box, one over the other; `CreateRows` shows the note just
  // when there are no rows.
  Column({Header(), Box({list.Fill(), empty.Fill(Insets::All(40))}).Grow()})
      .Spacing(12)
      .Fill()
      .Become(node());
}

// `missionManager` has to be set before `Missions()` runs, because the derived tabs read their
// rows through it.
void MissionInnerPanelUI::Setup(Main& controller) {
  InnerPanelBaseUI::Setup(controller);
  missionManager = controller.missionManager;
  missions = Missions();
  CreateRows(static_cast<int>(missions.size()));
}

// The count must match `missions` as it stands now, since the callback looks rows up there later,
// when a cell is filled. Callers therefore replace `missions` first.
void MissionInnerPanelUI::CreateRows(int count) {
  infiniteScroll->Setup(count, [this](int index, Node& cell) { FillCell(index, cell); });
  if (_emptyNote) _emptyNote->SetActive(count == 0);
}

// The rows are rebuilt and the content resized before the jump, so that the offset is applied to
// the list as it is now. A tab reopens where `OnDeactivate` left it, unless `ignoreLastPos` sends
// it to the top.
void MissionInnerPanelUI::OnActivate() {
  UpdateUI();
  infiniteScroll->UpdateContentSizeDelta();
  _scroll->JumpTo(ignoreLastPos ? 0 : lastScrollPos);
  SetBadge();
}

void MissionInnerPanelUI::OnDeactivate() {
  lastScrollPos = _scroll->offset();
}

// Rebuilds the order as well as the contents. With missions 1 not completed, 2 completed and 3
// received, the list reads 2, 1, 3; once 2 is collected it reads 1, 2, 3.
void MissionInnerPanelUI::UpdateUI() {
  missions = Missions();
  CreateRows(static_cast<int>(missions.size()));
}

// `shopToggle` is handed over by the menu panel's `Setup`; until then there is no badge to set and
// the call does nothing.
void MissionInnerPanelUI::SetBadge() {
  if (shopToggle) shopToggle->SetBadge(HasCompleted());
}

// A cell is reused for different missions, so every call sets its name, contents and click handler
// anew. An index outside `missions` hides the cell, and a later valid index shows it again.
void MissionInnerPanelUI::FillCell(int index, Node& cell) {
  if (index < 0 || index >= std::ssize(missions)) return cell.SetActive(false);
  const MissionInfo& mission = *missions[index];
  MissionCondRow& row = *cell.Get<MissionCondRow>();
  cell.name = fmt::format("mission{}", mission.missionId);
  row.Setup(mission, ValueOf(mission), GetStatus(mission.missionId));
  row.SetupRewardText(mission);
  // The row and its mission arrive as arguments, so the handler captures nothing but the panel and
  // holds no reference to this call's locals.
  row.onClicked = [this](MissionCondRow& clicked, const MissionInfo& info) {
    OnClickedRewardButton(clicked, info);
  };
  cell.SetActive(true);
}

void MissionInnerPanelUI::OnClickedRewardButton(MissionCondRow& row, const MissionInfo& mission) {
  // The status is read afresh from the save data, not taken from what the row shows. A second
  // click on the same row finds `Received` and stops here, so the reward is paid once.
  if (GetStatus(mission.missionId) != MissionStatusType::Completed) return;
  Mgr::Analytics().OnMissionClear(mission.missionId);
  // This comes before `OnReceived`, which works out the next rung of a ladder from the saved
  // statuses and would otherwise pick the same rung again.
  UpdateStatus(mission.missionId, MissionStatusType::Received);
  OnReceived();
  row.SetReceivable(false);
  RewardManager::AddReward(mission.rewardType, mission.rewardId, mission.rewardValue);
  // The status and the reward reach the disk together, so that a death in between pays once.
  using enum SaveFile;
  SaveJournal::SaveTogether(Mgr::Save(), {Play, Flag, Item, InPlay, Cached});
  const auto popup = main->rewardManager->ShowRewardPopup(mission.rewardType, mission.rewardId,
                                                          mission.rewardValue, /*isPush=*/true);
  StartRoutine(AfterRewardPopup(popup));
  SetBadge();
}

// The list keeps its order while the popup is open and is rebuilt once it has closed; without a
// popup the routine goes straight on. The handle is taken by value because the routine outlives
// the call that started it.
Routine<> MissionInnerPanelUI::AfterRewardPopup(Handle<PopUpWindowBase> popup) {
  if (popup) co_await popup->Closed();
  // The check comes before `UpdateUI` because it can complete the next rung at once. With rungs at
  // 10 and 20 and a counter of 25, collecting the first brings up the second, which this call
  // marks completed, so the list shows it ready to collect.
  const bool isAny = missionManager->CheckMission();
  main->menuUI().CheckMissionBadge(isAny && Mgr::Save().flag().IsFlagOn(FlagType::UnlockedMission));
  UpdateUI();
  SetBadge();
}

// Daily missions.

MissionStatusType MissionDailyInnerPanelUI::GetStatus(int missionId) {
  return MissionManager::dailyMissionData().GetStatus(missionId);
}

void MissionDailyInnerPanelUI::UpdateStatus(int missionId, MissionStatusType status) {
  MissionManager::dailyMissionData().UpdateStatus(missionId, status);
}

// Ids outside 0 to `MissionCount` - 1 are left out, the same range that the daily check and the
// badge use, so all three speak of the same missions.
std::vector<const MissionInfo*> MissionDailyInnerPanelUI::Missions() {
  std::vector<const MissionInfo*> rows;
  for (const MissionInfo& row : missionManager->dailyMissions()) {
    if (row.missionId >= 0 && row.missionId < DailyMissionData::MissionCount) rows.push_back(&row);
  }
  return MissionRules::ListOrder(rows, [this](int id) { return GetStatus(id); });
}

int MissionDailyInnerPanelUI::ValueOf(const MissionInfo& mission) {
  return MissionManager::dailyMissionData().GetValue(mission.missionId);
}

bool MissionDailyInnerPanelUI::HasCompleted() {
  return missionManager->HasCompletedDailyMission();
}

// Tabs whose statuses the play file keeps.

MissionStatusType SavedMissionInnerPanelUI::GetStatus(int missionId) {
  return MissionManager::missionData().GetStatus(missionId);
}

void SavedMissionInnerPanelUI::UpdateStatus(int missionId, MissionStatusType status) {
  MissionManager::missionData().UpdateStatus(missionId, status);
}

// Normal missions.

std::vector<const MissionInfo*> MissionNormalInnerPanelUI::Missions() {
  std::vector<const NormalMissionInfo*> rows = missionManager->GetCurrentNormalMissions();
  MissionRules::SortByOrder(rows);
  return MissionRules::ListOrder(Widen(rows), [this](int id) { return GetStatus(id); });
}

// The cast holds because this tab's `Missions()` puts nothing but `NormalMissionInfo` rows in the
// list. A row of another type here would be undefined behaviour.
int MissionNormalInnerPanelUI::ValueOf(const MissionInfo& mission) {
  return GetNormalMissionValue(static_cast<const NormalMissionInfo&>(mission).category);
}

bool MissionNormalInnerPanelUI::HasCompleted() {
  return missionManager->HasCompletedNormalMission();
}

// The once-a-second check looks at the manager's stored rungs. Without this refresh it would keep
// looking at the rung just received, and the next one would not be completed.
void MissionNormalInnerPanelUI::OnReceived() {
  missionManager->UpdateCurrentNormalMissions();
}

// Event missions.

Widget MissionEventInnerPanelUI::Header() {
  return Row({Icon({}, 64).Bind(eventCurrencyIcon), Label("", 40).Heavy().OneLine().Bind(allCandy)})
      .Spacing(12)
      .Padding(8);
}

// The candy count and icon are touched only while an event with missions is held, as they come
// from the current event. The base call then rebuilds the rows either way.
void MissionEventInnerPanelUI::UpdateUI() {
  const QorvEventManager& events = Mgr::Event();
  if (events.isAnyEventHeldAndHasMission()) {
    allCandy->SetText(hud::Grouped(MissionManager::missionData().GetSizeOfCandies(events.currentEventId())));
    eventCurrencyIcon->sprite = events.current()->candySprite;
  }
  MissionInnerPanelUI::UpdateUI();
}

std::vector<const MissionInfo*> MissionEventInnerPanelUI::Missions() {
  const auto rows = Widen(missionManager->eventMissionManager->GetAllEventMissions());
  return MissionRules::ListOrder(rows, [this](int id) { return GetStatus(id); });
}

// All rows measure the same candy total, each against its own target, so the mission passed in
// does not matter.
int MissionEventInnerPanelUI::ValueOf(const MissionInfo&) {
  return MissionManager::missionData().GetSizeOfCandies(Mgr::Event().currentEventId());
}

bool MissionEventInnerPanelUI::HasCompleted() {
  return missionManager->eventMissionManager->HasCompletedEventMission();
}

// Ladders of deeds during an event.

std::vector<const MissionInfo*> OtherEventMissionInnerPanelUI::Missions() {
  const auto rows = Widen(missionManager->eventMissionManager->GetCurrentEventMissions());
  return MissionRules::ListOrder(rows, [this](int id) { return GetStatus(id); });
}

// The cast relies on `Missions()` above, which lists `OtherEventMissionInfo` rows and no others.
int OtherEventMissionInnerPanelUI::ValueOf(const MissionInfo& mission) {
  return GetEventMissionValue(static_cast<const OtherEventMissionInfo&>(mission));
}

bool OtherEventMissionInnerPanelUI::HasCompleted() {
  return missionManager->eventMissionManager->HasCompletedOtherEventMission();
}

// Moves the stored rungs on, since both the periodic check and this tab's badge read them.
void OtherEventMissionInnerPanelUI::OnReceived() {
  missionManager->eventMissionManager->UpdateCurrentOtherEventMissions();
}
