/*
 * Brings a running game to a mission, an errand or the dictionary by playing as a person would.
 * Each goal starts from the room, feeds the pet until the feature is unlocked, and then taps its
 * way through the screens. Progress is read from the live save data and the name of the current
 * state, and a goal that takes too many meals ends with a ScriptError. Missions and errands end
 * back in the room, while the dictionary is left open.
 */
#include "ActivityGoals.h"

#include "activities/mission/MissionManager.h"
#include "core/types/ServerClock.h"
#include "engine/widgets/UIButton.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"

namespace ActivityGoals {
namespace {

/// Meals enough to reach any unlock of the first few ranks.
constexpr int MostMeals = 400;

bool IsOn(FlagType flag) {
  return Mgr::Save().flag().IsFlagOn(flag);
}

/// Feeds the pet, as a newcomer would, until the flag is on.
void PlayUntil(Autoplay& autoplay, FlagType flag) {
  // The flag is tested before each meal, so none is spent when it is already on. The counter
  // starts at 0, and the error comes after 401 meals.
  for (int meal = 0; !IsOn(flag); ++meal) {
    if (meal > MostMeals) throw ScriptError(fmt::format("the flag {} never came on", flag));
    autoplay.ToMeal();
  }
}

/// The tab and the mission that waits to be collected, if any.
std::optional<std::pair<std::string, int>> WaitingMission() {
  // Works only while the Main scene is there, which is why ToMission goes to the room first.
  // CheckMission has to run before the statuses are read, or a mission just completed could be
  // missed.
  MissionManager& missions = *Scenes::Find<Main>()->missionManager;
  missions.CheckMission();
  const DailyMissionData& daily = MissionManager::dailyMissionData();
  for (const MissionInfo& row : missions.dailyMissions()) {
    // The bound is tested first, so GetStatus is not asked about an id outside the daily range.
    if (row.missionId < DailyMissionData::MissionCount &&
        daily.GetStatus(row.missionId) == MissionStatusType::Completed)
      return std::pair("dailyMissionTab", row.missionId);
  }
  MissionData& data = MissionManager::missionData();
  for (const NormalMissionInfo* row : missions.currentNormalMissions) {
    if (data.GetStatus(row->missionId) == MissionStatusType::Completed)
      return std::pair("normalMissionTab", row->missionId);
  }
  EventMissionManager& event = *missions.eventMissionManager;
  for (const EventMissionInfo* row : event.GetAllEventMissions()) {
    if (data.GetStatus(row->missionId) == MissionStatusType::Completed)
      return std::pair("eventMissionTab", row->missionId);
  }
  for (const OtherEventMissionInfo* row : event.GetCurrentEventMissions()) {
    if (data.GetStatus(row->missionId) == MissionStatusType::Completed)
      return std::pair("otherEventMissionTab", row->missionId);
  }
  return std::nullopt;
}

void ReadDiary(Player& player, Autoplay& autoplay) {
  player.Click("errand");
  player.Until([] { return StateName() == "Shopping" ? "" : "the errand has not begun"; });
  // A reader taps through a few lines, and then lets the rest run.
  for (int line = 0; line < 3; ++line) {
    player.Wait(0.4f);
    // The button may be gone once the lines have run out, so it is looked up before each tap.
    if (Stage::Locate("next")) player.Tap(player.Aim("next"));
  }
  player.Click("skip");
  player.Until([] {
    // The button can be on the screen before it takes a tap, so both its presence and
    // `interactable` are awaited.
    const std::optional<Stage::Spot> take = Stage::Locate("ok");
    const Handle<UIButton> button = take ? take->node->Get<UIButton>() : nullptr;
    return button && button->interactable ? "" : "the diary is still being read";
  });
  player.Click("ok");
  autoplay.ToRoom();
}

}  // namespace

void ToMission(Player& player, Autoplay& autoplay, bool onlyDone) {
  autoplay.ToRoom();
  PlayUntil(autoplay, FlagType::UnlockedMission);
  std::optional<std::pair<std::string, int>> waiting;
  // The assignment in the condition keeps the mission found, so `waiting` has a value after the
  // loop. If one is waiting already, no meal is needed.
  for (int meal = 0; !(waiting = WaitingMission()); ++meal) {
    if (meal > MostMeals) throw ScriptError("no mission was completed");
    autoplay.ToMeal();
  }
  // Leaves the completed mission uncollected, for a caller that wants it in that state.
  if (onlyDone) return autoplay.ToRoom();
  player.Click("menuMissions");
  player.Wait(0.5f);  // The panel slides up.
  player.Click(waiting->first);
  player.Wait(0.2f);
  const int id = waiting->second;
  player.Click(fmt::format("mission{}/receive", id));
  player.Until([id] {
    // Tells the kinds apart by id alone, so normal and event missions must have ids from
    // MissionCount upwards; a lower one would be looked up among the daily missions.
    const bool isDaily = id < DailyMissionData::MissionCount;
    const MissionStatusType status = isDaily ? MissionManager::dailyMissionData().GetStatus(id)
                                             : MissionManager::missionData().GetStatus(id);
    return status == MissionStatusType::Received ? "" : "the prize has not been collected";
  });
  autoplay.ToRoom();
}

void ToErrand(Player& player, Autoplay& autoplay) {
  autoplay.ToRoom();
  PlayUntil(autoplay, FlagType::UnlockedShopping);
  const ShoppingData& errand = Mgr::Save().play().shopping;
  // There are three cases: with no errand running, a short one is started and the work is done;
  // one still under way is waited for; one that is over goes straight to its diary.
  if (!errand.isShopping()) {
    player.Click("errand");
    player.Click("errandShort");
    player.Click("errandStart/ok");
    return autoplay.ToRoom();
  }
  const double left = (errand.finishDate - ServerClock::Now()).totalSeconds();
  // A player waits for a pal out on an errand, away from the game.
  if (left >= 0) {
    // The extra second puts the clock past the end: with 90 seconds left, the player is away for
    // 91.
    player.Away(left + 1);
    autoplay.ToRoom();
  }
  ReadDiary(player, autoplay);
}

void ToDictionary(Player& player, Autoplay& autoplay) {
  autoplay.ToRoom();
  PlayUntil(autoplay, FlagType::UnlockedDictionary);
  player.Click("dictionary");
  player.Until([] { return StateName() == "Dictionary" ? "" : "the dictionary has not opened"; });
}

}  // namespace ActivityGoals
