/*
 * Moves missions from not completed to completed and picks the rung each ladder stands on. The
 * three kinds of missions share one step, `Advance`, and differ in where their progress comes
 * from: a daily counter, a value callback or the event's candies. Nothing is kept here between
 * calls; statuses live in the records passed in, and the place reached in the event rows belongs
 * to the caller. The ladder functions build on one another: first the ladders are found, then
 * their current rungs, and those rungs are what gets checked.
 */
#include "activities/mission/MissionRules.h"

#include <algorithm>

namespace MissionRules {

using enum MissionStatusType;

namespace {

/// One mission's step in a check: a completed one is found; one not yet completed becomes completed, and is
/// found, once `isReached` says so. `isReached` is asked only then.
bool Advance(auto& statuses, int missionId, auto isReached) {
  const MissionStatusType status = statuses.GetStatus(missionId);
  if (status == Completed) return true;
  // A received mission ends here as false, so it neither lights the badge nor becomes completed
  // again.
  if (status != NotCompleted || !isReached()) return false;
  statuses.UpdateStatus(missionId, Completed);
  return true;
}

}  // namespace

bool CheckDaily(const MissionTable& table, DailyMissionData& daily) {
  bool isFound = false;
  for (const MissionInfo& row : table) {
    if (row.missionId < 0 || row.missionId >= DailyMissionData::MissionCount) continue;
    // `|=` does not short-circuit, so rows after the first hit are still advanced. The target
    // counts as reached on equality: with a value of 5, a counter of 5 completes the row.
    isFound |= Advance(daily, row.missionId, [&] {
      return row.missionType == MissionType::Daily && daily.GetValue(row.missionId) >= row.value;
    });
  }
  return isFound;
}

std::vector<MissionCategory> Categories(const NormalMissionTable& table) {
  std::vector<MissionCategory> categories;
  for (const NormalMissionInfo& row : table) {
    if (std::ranges::find(categories, row.category) == categories.end()) categories.push_back(row.category);
  }
  return categories;
}

std::vector<const NormalMissionInfo*> CurrentNormalMissions(const NormalMissionTable& table,
                                                            const std::vector<MissionCategory>& categories,
                                                            MissionData& data) {
  std::vector<const NormalMissionInfo*> current;
  for (const MissionCategory category : categories) {
    const int level = data.GetNextLevel(table.rows, category);
    const NormalMissionInfo* row = table.Find(category, level);
    // Past the top there is no row for the next level. With levels 1 to 3 all received the next is
    // 4, which is not found, so level 3 is shown. A category with neither row is left out.
    if (!row) row = table.Find(category, level - 1);
    if (row) current.push_back(row);
  }
  return current;
}

bool CheckNormal(const std::vector<const NormalMissionInfo*>& current, MissionData& data,
                 const std::function<int(MissionCategory)>& valueOf) {
  bool isFound = false;
  for (const NormalMissionInfo* row : current) {
    isFound |= Advance(data, row->missionId, [&] {
      return row->missionType == MissionType::Normal && valueOf(row->category) >= row->value;
    });
  }
  return isFound;
}

bool CheckEventRows(const std::vector<const EventMissionInfo*>& rows, int& index, int count, int candies,
                    MissionData& data) {
  const int size = static_cast<int>(rows.size());
  if (size == 0) return false;
  // The caller's index may come from a longer list, so one out of range starts again at 0.
  if (index < 0 || index >= size) index = 0;
  const int start = index;
  bool isFound = false;
  for (int checked = 0; checked < count; ++checked) {
    const EventMissionInfo& row = *rows[index];
    isFound |= Advance(data, row.missionId,
                       [&] { return row.missionType == MissionType::Event && candies >= row.value; });
    index = (index + 1) % size;
    // Back at the start, every row has been seen once, so a short list is not walked twice. With
    // 120 rows and a count of 50, calls starting from 0 leave the index at 50, 100 and then 30;
    // with 30 rows one call covers them all.
    if (index == start) break;
  }
  return isFound;
}

// Rows of ladders A, A, B, B give 0 and 2. These are positions in `rows`, so they hold only for
// that same list.
std::vector<int> Classifications(const std::vector<const OtherEventMissionInfo*>& rows) {
  std::vector<int> firsts;
  for (int i = 0; i < std::ssize(rows); ++i) {
    const bool isSeen =
        std::ranges::any_of(firsts, [&](int first) { return rows[first]->EqualsClassification(*rows[i]); });
    if (!isSeen) firsts.push_back(i);
  }
  return firsts;
}

const OtherEventMissionInfo* CurrentOf(const std::vector<const OtherEventMissionInfo*>& rows, int first,
                                       MissionData& data) {
  int current = first;
  // Climbs while rungs are received and the next row belongs to the same ladder, so a ladder's
  // rows must stand together, lowest first. With the first two of three received it returns the
  // third; with all three received it stays on the third. The bound is tested before the next row
  // is read.
  while (data.GetStatus(rows[current]->missionId) == Received && current + 1 < std::ssize(rows) &&
         rows[current + 1]->EqualsClassification(*rows[first])) {
    ++current;
  }
  return rows[current];
}

bool CheckOtherEvent(const std::vector<const OtherEventMissionInfo*>& current, MissionData& data,
                     const std::function<int(const OtherEventMissionInfo&)>& valueOf) {
  bool isFound = false;
  for (const OtherEventMissionInfo* row : current) {
    // `valueOf` is called only for a rung not yet completed, so a waiting or received one costs
    // just a status lookup.
    isFound |= Advance(data, row->missionId, [&] {
      return row->missionType == MissionType::OtherEvent && valueOf(*row) >= row->value;
    });
  }
  return isFound;
}

}  // namespace MissionRules
