#pragma once

#include <string>

#include "core/tables/Table.h"
#include "core/text/Localize.h"
#include "core/types/MissionTypes.h"
#include "core/types/ParamType.h"
#include "core/types/RewardType.h"

/// A goal and its reward.
struct MissionInfo {
  int missionId = 0;
  int order = 0;
  MissionType missionType{};
  /// Its text takes the target.
  std::string nameKey{};
  /// The target.
  int value = 0;
  RewardType rewardType{};
  int rewardId = 0;
  int rewardValue = 0;
  VORLAPET_FIELDS(missionId, order, missionType, nameKey, value, rewardType, rewardId, rewardValue)

  std::string condText() const { return Localize(nameKey); }
  int CompareTo(const MissionInfo& other) const { return order - other.order; }
};

/// One rung of an endless ladder; the first is level 0.
struct NormalMissionInfo : MissionInfo {
  MissionCategory category{};
  int categoryLevel = 0;
  VORLAPET_FIELDS(missionId, order, missionType, nameKey, value, rewardType, rewardId, rewardValue, category,
                  categoryLevel)

  std::string ToString() const {
    return fmt::format("category: {}, categoryLevel: {}", category, categoryLevel);
  }
};

/// A number of an event's candies to gather.
struct EventMissionInfo : MissionInfo {
  MissionCategory category{};
  int eventId = 0;
  VORLAPET_FIELDS(missionId, order, missionType, nameKey, value, rewardType, rewardId, rewardValue, category,
                  eventId)
};

/// One rung of a ladder of deeds during an event.
struct OtherEventMissionInfo : MissionInfo {
  EventMissionCategory category{};
  int categoryLevel = 0;
  ParamType paramType{};
  std::string charaKey{};
  int eventId = 0;
  VORLAPET_FIELDS(missionId, order, missionType, nameKey, value, rewardType, rewardId, rewardValue, category,
                  categoryLevel, paramType, charaKey, eventId)

  /// Whether both are rungs of the same ladder.
  bool EqualsClassification(const OtherEventMissionInfo& other) const {
    return category == other.category && paramType == other.paramType && charaKey == other.charaKey;
  }
};

/// Missions that come in ladders, one for each category.
template <class Row>
struct MissionLadderTable : KeyedTable<Row, &Row::missionId> {
  using Category = decltype(Row::category);
  using KeyedTable<Row, &Row::missionId>::Find;

  std::vector<const Row*> Find(Category category) const { return this->WhereEqual(&Row::category, category); }
  const Row* Find(Category category, int level) const {
    return this->FindIf(
        [&](const Row& row) { return row.category == category && row.categoryLevel == level; });
  }
};

using MissionTable = KeyedTable<MissionInfo, &MissionInfo::missionId>;
using NormalMissionTable = MissionLadderTable<NormalMissionInfo>;

struct EventMissionTable : Table<EventMissionInfo> {
  std::vector<const Row*> Get(int eventId) const { return WhereEqual(&Row::eventId, eventId); }
};

struct OtherEventMissionTable : MissionLadderTable<OtherEventMissionInfo> {
  std::vector<const Row*> Get(int eventId) const { return WhereEqual(&Row::eventId, eventId); }
};
