/*
 * Resets and repairs mission records and answers progress queries for the daily missions. A new
 * event clears its own counters and statuses, while the lasting counters and the candies stay.
 */
#include "core/save/data/MissionData.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {
constexpr int FirstEventMissionId = 10000;
constexpr int LastEventMissionId = 11140;
}  // namespace

void MissionData::Initialize() {
  Log::Info("ミッションデータを初期化します");
  *this = {};
}

void MissionData::CheckValidation() {
  for (const auto& [eventId, candies] : ev2sizeOfCandies) {
    if (candies < 0) SetSizeOfCandies(eventId, 0);
  }
}

void MissionData::ClearEventMissionProgress() {
  event_NumberOfEatVorla = 0;
  event_NumberOfGoShopping = 0;
  event_NumberOfFeverTime = 0;
  event_NumberOfSendGift = 0;
  event_NumberOfLoveAffection = 0;
  event_NumberOfLikes = 0;
  graduatedParamType.clear();
  graduatedCharaKey.clear();
  for (const auto& [id, value] : status) {
    // Both ends are included: 10000 and 11140 are reset, 9999 and 11141 are kept.
    if (id >= FirstEventMissionId && id <= LastEventMissionId)
      UpdateStatus(id, MissionStatusType::NotCompleted);
  }
}

int DailyMissionData::GetValue(int missionId) const {
  // The position is the mission id, so 2 gives `shopping`; id 6 falls through to the count of
  // received missions.
  const std::array counters = {hodgepodgeFortune, charaTap, shopping, eat, share, visit};
  if (missionId >= 0 && missionId < std::ssize(counters)) return counters[missionId];
  return static_cast<int>(
      std::count(status.begin(), status.begin() + counters.size(), MissionStatusType::Received));
}
