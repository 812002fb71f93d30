/*
 * Turns a mission into one number read from the save, and leaves the comparison with its target to
 * the caller. Both functions only look values up: some are running counters, others are worked out
 * from the size of a set or from a total.
 */
#include "pet/mission/MissionProgress.h"

#include "core/save/SaveManager.h"
#include "core/tables/Mission.h"

int GetNormalMissionValue(MissionCategory category) {
  SaveManager& save = SaveManager::Instance();
  const MissionData& counts = save.play().mission;
  switch (category) {
    case MissionCategory::GoShopping:
      return counts.numberOfShopping;
    case MissionCategory::CharaFound:
      // The size of a set, so finding the same character twice counts once.
      return static_cast<int>(save.flag().unlockedCharaSet().size());
    case MissionCategory::Furniture:
      return counts.numberOfFurBought;
    case MissionCategory::Qorv:
      // Also a set, so eating the same one again adds nothing.
      return static_cast<int>(save.flag().eatVorlaSet().size());
    case MissionCategory::Training:
      return counts.numberOfTraining;
    case MissionCategory::HeartTap:
      return counts.numberOfHeartTap;
    case MissionCategory::Login:
      return counts.numberOfLoginDays;
    case MissionCategory::Grad:
      // One less than the total, so the first character made does not count: a total of 1 gives 0,
      // and 4 gives 3.
      return save.chara().totalMadeCharacterSize() - 1;
    case MissionCategory::Rank:
      return save.play().rankData.qorvRank;
    default:
      return 0;
  }
}

int GetEventMissionValue(const OtherEventMissionInfo& mission) {
  const MissionData& counts = SaveManager::Instance().play().mission;
  switch (mission.category) {
    using enum EventMissionCategory;
    case EventParamGrad:
      // This category and the next keep a tally per key, which is why the function takes the whole
      // mission and not just its category.
      return counts.graduatedParamType.Get(static_cast<int>(mission.paramType));
    case EventCharaGrad:
      return counts.graduatedCharaKey.Get(mission.charaKey);
    case EventEatVorla:
      return counts.event_NumberOfEatVorla;
    case EventGoShopping:
      return counts.event_NumberOfGoShopping;
    case EventFeverTime:
      return counts.event_NumberOfFeverTime;
    case EventSendGift:
      return counts.event_NumberOfSendGift;
    case EventLoveAffection:
      return counts.event_NumberOfLoveAffection;
    case EventSendLikes:
      return counts.event_NumberOfLikes;
    default:
      return 0;
  }
}
