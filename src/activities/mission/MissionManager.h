#pragma once

#include <map>
#include <vector>

#include "core/tables/Mission.h"
#include "core/util/SecsTimer.h"
#include "engine/scene/Component.h"

class Main;
struct DailyMissionData;
struct MissionData;

/// The missions of the event that is held: candies to gather, and ladders of deeds. Nothing while no event
/// with missions is on; the set-up is redone only when the held event changes.
class EventMissionManager : public Component {
public:
  static constexpr int SizeOfCheckMissionPerSecs = 50;
  static constexpr int NoEvent = -1;

  std::map<int, std::vector<const EventMissionInfo*>> eventTable;
  std::map<int, std::vector<const OtherEventMissionInfo*>> otherEventTable;
  Handle<Main> main;
  int currentCheckedIndex = 0;
  int currentSetupEventId = NoEvent;
  /// The current rung of each ladder.
  std::vector<const OtherEventMissionInfo*> currentOtherEventMissions;
  std::vector<const OtherEventMissionInfo*> currentAllOtherMissions;
  std::vector<const EventMissionInfo*> currentAllEventMissions;
  /// For each ladder, the index of its first rung in `currentAllOtherMissions`.
  std::vector<int> distinctOtherEventMissions;

  /// Keeps the controller and groups both tables by event.
  void Setup(Main* controller, const EventMissionTable& events, const OtherEventMissionTable& others);
  bool CheckMission();
  void SetupEventMission();
  std::vector<const EventMissionInfo*> GetAllEventMissions();
  std::vector<const OtherEventMissionInfo*> GetCurrentEventMissions();
  void UpdateCurrentOtherEventMissions();
  bool HasCompletedEventMission() const;
  bool HasCompletedOtherEventMission() const;

private:
  bool isSetUp() const { return currentSetupEventId != NoEvent; }
};

/// The daily missions and the ladders of normal missions, checked once a second against the counters in the
/// save data. The mission button's badge shows while one waits to be collected.
class MissionManager : public Component, public SecsTimeReceiver {
public:
  Handle<EventMissionManager> eventMissionManager;
  const MissionTable* dailyTable = nullptr;
  const NormalMissionTable* normalTable = nullptr;
  Handle<Main> main;
  std::vector<const NormalMissionInfo*> currentNormalMissions;

  void Setup(Main* controller);
  void OnSecsUpdate() override;
  /// True when any mission waits to be collected.
  bool CheckMission();

  /// The game's own tables until others are given.
  const MissionTable& dailyMissions() const;
  const NormalMissionTable& normalMissions() const;
  static DailyMissionData& dailyMissionData();
  static MissionData& missionData();
  const std::vector<MissionCategory>& categories();

  void UpdateCurrentNormalMissions() { currentNormalMissions = GetCurrentNormalMissions(); }
  std::vector<const NormalMissionInfo*> GetCurrentNormalMissions();
  bool HasCompletedDailyMission() const;
  bool HasCompletedNormalMission() const;

  void OnCreated() override;

private:
  std::vector<MissionCategory> _categories;
};
