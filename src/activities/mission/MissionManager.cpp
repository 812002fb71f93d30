/*
 * Decides once a second which missions have reached their targets, and answers the panels'
 * questions about current rows and waiting rewards. `MissionManager` handles daily and normal
 * missions and hands the event's missions to `EventMissionManager`, which it creates as a child.
 * The work goes through `MissionRules`, with the statuses written straight into the save data. The
 * current rungs of ladders are stored between checks, so whoever marks a rung received must also
 * ask for them to be updated.
 */
#include "activities/mission/MissionManager.h"

#include "activities/events/QorvEventManager.h"
#include "activities/mission/MissionRules.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/mission/MissionProgress.h"
#include "ui/menu/MainMenu.h"

namespace {

bool IsEventWithMissionsHeld() {
  return Mgr::Event().isAnyEventHeldAndHasMission();
}

// The groups hold pointers into the table, so the table must outlive them and keep its rows in
// place. Rows with event ids 3, 5, 3 give two rows under 3, in table order, and one under 5.
template <class Row>
std::map<int, std::vector<const Row*>> GroupByEvent(const Table<Row>& table) {
  std::map<int, std::vector<const Row*>> groups;
  for (const Row& row : table) groups[row.eventId].push_back(&row);
  return groups;
}

}  // namespace

void EventMissionManager::Setup(Main* controller, const EventMissionTable& events,
                                const OtherEventMissionTable& others) {
  main = controller ? Handle<Main>(*controller) : Handle<Main>();
  eventTable = GroupByEvent(events);
  otherEventTable = GroupByEvent(others);
}

bool EventMissionManager::CheckMission() {
  if (!IsEventWithMissionsHeld()) return false;
  // Comes before anything else is read, as it settles the event id used for the candies and both
  // row lists below.
  SetupEventMission();
  MissionData& data = MissionManager::missionData();
  const int candies = data.GetSizeOfCandies(currentSetupEventId);
  // Both checks run before their results are combined; joining the calls with `||` would skip the
  // ladders whenever an event row was found. `currentCheckedIndex` is moved on by the call, so the
  // next second continues from there.
  const bool isEventFound = MissionRules::CheckEventRows(currentAllEventMissions, currentCheckedIndex,
                                                         SizeOfCheckMissionPerSecs, candies, data);
  const bool isOtherFound =
      MissionRules::CheckOtherEvent(currentOtherEventMissions, data, GetEventMissionValue);
  return isEventFound || isOtherFound;
}

// Brings the row lists in line with the held event. With no event it only drops the id and leaves
// the old lists in place, which is why readers test `isSetUp()` first. An event held again after
// that is set up from scratch.
void EventMissionManager::SetupEventMission() {
  if (!IsEventWithMissionsHeld()) {
    currentSetupEventId = NoEvent;
    return;
  }
  const int eventId = Mgr::Event().currentEventId();
  // Stopping here keeps `currentCheckedIndex`; resetting it every second would hold the check to
  // the first `SizeOfCheckMissionPerSecs` rows.
  if (eventId == currentSetupEventId) return;
  currentCheckedIndex = 0;
  currentOtherEventMissions.clear();
  const auto others = otherEventTable.find(eventId);
  // An event may have rows in one table and not in the other; the missing side becomes an empty
  // list.
  currentAllOtherMissions = others != otherEventTable.end() ? others->second : decltype(others->second){};
  const auto events = eventTable.find(eventId);
  currentAllEventMissions = events != eventTable.end() ? events->second : decltype(events->second){};
  // The ladder starts are indices into `currentAllOtherMissions`, so that list must be in place
  // first, and the rungs on the next line need both.
  distinctOtherEventMissions = MissionRules::Classifications(currentAllOtherMissions);
  UpdateCurrentOtherEventMissions();
  currentSetupEventId = eventId;
}

std::vector<const EventMissionInfo*> EventMissionManager::GetAllEventMissions() {
  SetupEventMission();
  return isSetUp() ? currentAllEventMissions : std::vector<const EventMissionInfo*>{};
}

// Works the rungs out from the saved statuses on each call, leaving the stored
// `currentOtherEventMissions` as it is.
std::vector<const OtherEventMissionInfo*> EventMissionManager::GetCurrentEventMissions() {
  SetupEventMission();
  if (!isSetUp()) return {};
  std::vector<const OtherEventMissionInfo*> current;
  for (const int first : distinctOtherEventMissions)
    current.push_back(MissionRules::CurrentOf(currentAllOtherMissions, first, MissionManager::missionData()));
  return current;
}

// Needed after a rung is received as well as on set-up: a received rung is no longer found by the
// check, so a stale entry would hold its ladder still.
void EventMissionManager::UpdateCurrentOtherEventMissions() {
  currentOtherEventMissions.clear();
  for (const int first : distinctOtherEventMissions) {
    currentOtherEventMissions.push_back(
        MissionRules::CurrentOf(currentAllOtherMissions, first, MissionManager::missionData()));
  }
}

// Does not set the event up itself, being const; it answers for the event last set up by
// `CheckMission` or by one of the list getters.
bool EventMissionManager::HasCompletedEventMission() const {
  if (!isSetUp()) return false;
  MissionData& data = MissionManager::missionData();
  return std::ranges::any_of(currentAllEventMissions, [&](const EventMissionInfo* row) {
    return data.GetStatus(row->missionId) == MissionStatusType::Completed;
  });
}

// Looking at the current rungs is enough, since `CheckOtherEvent` completes no rung beyond them.
bool EventMissionManager::HasCompletedOtherEventMission() const {
  if (!isSetUp()) return false;
  MissionData& data = MissionManager::missionData();
  return std::ranges::any_of(currentOtherEventMissions, [&](const OtherEventMissionInfo* row) {
    return data.GetStatus(row->missionId) == MissionStatusType::Completed;
  });
}

void MissionManager::OnCreated() {
  eventMissionManager = node().AddChild("eventMissions").Add<EventMissionManager>();
}

// `OnCreated` must have run, as the child is used at once. A null controller leaves `main` empty,
// and the badge is then skipped while counting and checking go on.
void MissionManager::Setup(Main* controller) {
  main = controller ? Handle<Main>(*controller) : Handle<Main>();
  eventMissionManager->Setup(controller, Defines().eventMissionTable, Defines().otherEventMissionTable);
  UpdateCurrentNormalMissions();
}

void MissionManager::OnSecsUpdate() {
  // The second is counted before the check, so the check works with the new total.
  ++dailyMissionData().playTime;
  const bool isFound = CheckMission();
  if (main)
    main->menuUI().CheckMissionBadge(isFound && Mgr::Save().flag().IsFlagOn(FlagType::UnlockedMission));
}

// Each part is evaluated before the results are joined, because the checks also write statuses;
// stopping at the first hit would leave later missions unmarked.
bool MissionManager::CheckMission() {
  const bool isDailyFound = MissionRules::CheckDaily(dailyMissions(), dailyMissionData());
  const bool isNormalFound =
      MissionRules::CheckNormal(currentNormalMissions, missionData(), GetNormalMissionValue);
  const bool isEventFound = IsEventWithMissionsHeld() && eventMissionManager->CheckMission();
  return isDailyFound || isNormalFound || isEventFound;
}

const MissionTable& MissionManager::dailyMissions() const {
  return dailyTable ? *dailyTable : Defines().dailyMissionTable;
}

const NormalMissionTable& MissionManager::normalMissions() const {
  return normalTable ? *normalTable : Defines().normalMissionTable;
}

// The reference leads into the cached file, whereas the other missions' record is in the play
// file. A save after collecting must therefore cover both.
DailyMissionData& MissionManager::dailyMissionData() {
  return Mgr::Save().cached().dailyMission;
}

MissionData& MissionManager::missionData() {
  return Mgr::Save().play().mission;
}

// Worked out on first use and then kept. `Setup` already triggers that, so another `normalTable`
// has to be given before it for the ladders to match.
const std::vector<MissionCategory>& MissionManager::categories() {
  if (_categories.empty()) _categories = MissionRules::Categories(normalMissions());
  return _categories;
}

std::vector<const NormalMissionInfo*> MissionManager::GetCurrentNormalMissions() {
  return MissionRules::CurrentNormalMissions(normalMissions(), categories(), missionData());
}

bool MissionManager::HasCompletedDailyMission() const {
  const DailyMissionData& daily = dailyMissionData();
  return std::ranges::any_of(dailyMissions(), [&](const MissionInfo& row) {
    return row.missionId >= 0 && row.missionId < DailyMissionData::MissionCount &&
           daily.GetStatus(row.missionId) == MissionStatusType::Completed;
  });
}

bool MissionManager::HasCompletedNormalMission() const {
  MissionData& data = missionData();
  return std::ranges::any_of(normalMissions(), [&](const NormalMissionInfo& row) {
    return data.GetStatus(row.missionId) == MissionStatusType::Completed;
  });
}
