#pragma once

#include <array>
#include <string>

#include "core/types/MissionStatusType.h"
#include "core/types/OrderedMap.h"
#include "engine/base/Fields.h"

/// The counters and statuses of every mission but the daily ones.
struct MissionData {
  int numberOfShopping = 0;
  int numberOfHeartTap = 0;
  int numberOfFurBought = 0;
  int numberOfLoginDays = 0;
  int numberOfTraining = 0;
  int numberOfFortuneDraw = 0;
  OrderedMap<int, MissionStatusType> status;  ///< By mission id.
  OrderedMap<int, int> ev2sizeOfCandies;      ///< By event id.
  int event_NumberOfEatVorla = 0;
  int event_NumberOfGoShopping = 0;
  int event_NumberOfFeverTime = 0;
  int event_NumberOfSendGift = 0;
  int event_NumberOfLoveAffection = 0;
  int event_NumberOfLikes = 0;
  OrderedMap<int, int> graduatedParamType;  ///< Graduations by `ParamType` value.
  OrderedMap<std::string, int> graduatedCharaKey;
  VORLAPET_FIELDS(numberOfShopping, numberOfHeartTap, numberOfFurBought, numberOfLoginDays, numberOfTraining,
                  numberOfFortuneDraw, status, ev2sizeOfCandies, event_NumberOfEatVorla,
                  event_NumberOfGoShopping, event_NumberOfFeverTime, event_NumberOfSendGift,
                  event_NumberOfLoveAffection, event_NumberOfLikes, graduatedParamType, graduatedCharaKey)

  void Initialize();
  void CheckValidation();

  /// Asking enters an unknown mission as `NotCompleted`.
  MissionStatusType GetStatus(int missionId) { return status[missionId]; }
  void UpdateStatus(int missionId, MissionStatusType value) { status[missionId] = value; }

  /// One above the highest received `categoryLevel` among the rows of the category; 0 when none is received.
  template <class Rows, class Category>
  int GetNextLevel(const Rows& rows, Category category) {
    int next = 0;
    for (const auto& row : rows) {
      if (row.category != category || GetStatus(row.missionId) != MissionStatusType::Received) continue;
      if (row.categoryLevel >= next) next = row.categoryLevel + 1;
    }
    return next;
  }

  /// The current row of the event ladder that starts at `first`: the first one not received, else its last.
  template <class Rows>
  const auto& GetNextLevelEventMission(const Rows& rows, std::size_t first) {
    std::size_t current = first;
    while (GetStatus(rows[current].missionId) == MissionStatusType::Received && current + 1 < rows.size() &&
           rows[current + 1].EqualsClassification(rows[first])) {
      ++current;
    }
    return rows[current];
  }

  int GetSizeOfCandies(int eventId) { return ev2sizeOfCandies[eventId]; }
  void SetSizeOfCandies(int eventId, int value) { ev2sizeOfCandies[eventId] = value; }
  void AddSizeOfCandies(int eventId, int amount) { ev2sizeOfCandies[eventId] += amount; }
  /// May go below zero; the next load raises that to 0.
  void ConsumeCandies(int eventId, int amount) { ev2sizeOfCandies[eventId] -= amount; }

  /// Makes ready for a new event.
  void ClearEventMissionProgress();
};

/// Today's mission counters and statuses.
struct DailyMissionData {
  static constexpr int MissionCount = 7;

  int charaTap = 0;
  int playTime = 0;  ///< Seconds of play; never reset.
  int shopping = 0;
  int eat = 0;
  int share = 0;
  std::array<MissionStatusType, MissionCount> status{};
  int visit = 0;
  int hodgepodgeFortune = 0;
  VORLAPET_FIELDS(charaTap, playTime, shopping, eat, share, status, visit, hodgepodgeFortune)

  /// Starts a new day.
  void Initialize() { *this = {.playTime = playTime}; }

  MissionStatusType GetStatus(int missionId) const { return status.at(missionId); }
  void UpdateStatus(int missionId, MissionStatusType value) { status.at(missionId) = value; }
  /// The progress of missions 0 to 5; for any other id, how many of those have been received.
  int GetValue(int missionId) const;
};
