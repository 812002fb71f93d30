#pragma once

#include <functional>
#include <vector>

#include "core/save/data/MissionData.h"
#include "core/tables/Mission.h"

/// The bookkeeping of missions as plain functions over the tables and the save records, so that the manager
/// and the panels share one version of it. Statuses only move forward: a check turns `NotCompleted` into
/// `Completed`, and only collecting a reward makes it `Received`.
namespace MissionRules {

/// Marks every daily row whose counter has reached its target; true when any row waits to be collected.
bool CheckDaily(const MissionTable& table, DailyMissionData& daily);

/// The categories of the ladders, in order of first appearance.
std::vector<MissionCategory> Categories(const NormalMissionTable& table);
/// The current rung of each ladder: the one after the highest received, or the last one when the ladder is
/// climbed to its top (it then reads as received).
std::vector<const NormalMissionInfo*> CurrentNormalMissions(const NormalMissionTable& table,
                                                            const std::vector<MissionCategory>& categories,
                                                            MissionData& data);
bool CheckNormal(const std::vector<const NormalMissionInfo*>& current, MissionData& data,
                 const std::function<int(MissionCategory)>& valueOf);

/// Looks at up to `count` event rows from `index` on, which then points past the last one looked at; with
/// more rows than that, successive calls walk round them all.
bool CheckEventRows(const std::vector<const EventMissionInfo*>& rows, int& index, int count, int candies,
                    MissionData& data);

/// For each ladder among the rows, the index of its first rung.
std::vector<int> Classifications(const std::vector<const OtherEventMissionInfo*>& rows);
/// The current rung of the ladder that starts at `first`: its first not received, else its last.
const OtherEventMissionInfo* CurrentOf(const std::vector<const OtherEventMissionInfo*>& rows, int first,
                                       MissionData& data);
bool CheckOtherEvent(const std::vector<const OtherEventMissionInfo*>& current, MissionData& data,
                     const std::function<int(const OtherEventMissionInfo&)>& valueOf);

/// The order of a mission list: completed first, then those not completed, then received ones, each group
/// in the order given.
template <class Row, class StatusOf>
std::vector<const Row*> ListOrder(const std::vector<const Row*>& rows, StatusOf statusOf) {
  std::vector<const Row*> listed;
  for (const MissionStatusType group :
       {MissionStatusType::Completed, MissionStatusType::NotCompleted, MissionStatusType::Received}) {
    for (const Row* row : rows) {
      if (statusOf(row->missionId) == group) listed.push_back(row);
    }
  }
  return listed;
}

/// A stable sort by the rows' `order`: rows of equal order keep theirs.
template <class Row>
void SortByOrder(std::vector<const Row*>& rows) {
  std::vector<std::pair<const Row*, size_t>> keyed;
  for (size_t i = 0; i < rows.size(); ++i) keyed.emplace_back(rows[i], i);
  std::ranges::sort(keyed, [](const auto& a, const auto& b) {
    const int byOrder = a.first->CompareTo(*b.first);
    return byOrder != 0 ? byOrder < 0 : a.second < b.second;
  });
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].first;
}

}  // namespace MissionRules
