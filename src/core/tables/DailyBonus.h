#pragma once

#include <string>
#include <vector>

#include "core/tables/Dates.h"
#include "core/tables/Reward.h"
#include "core/types/DailyBonusRank.h"

VORLAPET_ENUM(DailyBonusType, None, Event, Season, IAP);

/// One rank of a stamp card.
struct DailyBonusRankInfo {
  DailyBonusRank rankType{};
  /// A text key.
  std::string rankName{};
  /// Laps needed to leave the rank; -1 for never.
  int requiredSize = 0;
  Sprite pointCardSprite{};
  VORLAPET_FIELDS(rankType, rankName, requiredSize, pointCardSprite)
};

/// A rank of the seasonal card, with its period and the normal card's pictures during it.
struct SummerBonusRankInfo : DailyBonusRankInfo {
  std::string startDateStr{}, endDateStr{};
  Sprite upgradeSpriteNormal{}, upgradeSpriteBronze{}, upgradeSpriteSilver{}, upgradeSpriteGold{};
  VORLAPET_FIELDS(rankType, rankName, requiredSize, pointCardSprite, startDateStr, endDateStr,
                  upgradeSpriteNormal, upgradeSpriteBronze, upgradeSpriteSilver, upgradeSpriteGold)

  DateTime StartDate() const { return ParsePeriodStart(startDateStr); }
  DateTime EndDate() const { return ParsePeriodEnd(endDateStr); }
};

using DailyBonusRankTable = KeyedTable<DailyBonusRankInfo, &DailyBonusRankInfo::rankType>;

struct SummerBonusRankTable : KeyedTable<SummerBonusRankInfo, &SummerBonusRankInfo::rankType> {
  bool IsExistDailyBonus(DateTime now) const;
};

/// The card of the 2000-day anniversary, whose period is fixed.
struct TwoTDaysBonusRankTable : DailyBonusRankTable {
  bool IsExistDailyBonus(DateTime now) const;
};

/// One cell of a stamp card. Cells are taken in row order, whatever their `index`.
struct DailyBonusReward : RewardColumns {
  DailyBonusRank rankType{};
  int index = 0;
  VORLAPET_FIELDS(rankType, index, rewardType, rewardId, value)

  /// The reward row of exactly this type and id.
  const RewardInfo* rewardInfo() const;
};

struct DailyBonusRewardTable : Table<DailyBonusReward> {
  std::vector<const DailyBonusReward*> FindAll(DailyBonusRank rank) const {
    return WhereEqual(&Row::rankType, rank);
  }
  std::vector<QorvReward> FindAllAsReward(DailyBonusRank rank) const;
};

/// A stamp card that the server schedules.
struct DailyBonusInfo {
  int dailyBonusId = 0;
  DailyBonusType dailyBonusType{};
  int eventId = -1;
  int stampCellCount = 0;
  /// The ranks that it passes through.
  std::vector<DailyBonusRank> bonusRankTypes{};
  /// These two are indexed by the rank's value, not by its place in `bonusRankTypes`.
  std::vector<Sprite> stampCardSprites{};
  std::vector<int> requiredSizes{};
  VORLAPET_FIELDS(dailyBonusId, dailyBonusType, eventId, stampCellCount, bonusRankTypes, stampCardSprites,
                  requiredSizes)

  bool IsEventBonus() const { return dailyBonusType == DailyBonusType::Event; }
};

/// One cell of a scheduled card; a rank's rows hold its laps one after the other.
struct DailyBonusRewardInfo : RewardColumns {
  int dailyBonusId = 0;
  DailyBonusRank rankType{};
  int index = 0;
  VORLAPET_FIELDS(dailyBonusId, rankType, index, rewardType, rewardId, value)
};

using DailyBonusInfoTable = KeyedTable<DailyBonusInfo, &DailyBonusInfo::dailyBonusId>;

struct DailyBonusRewardInfoTable : Table<DailyBonusRewardInfo> {
  std::vector<QorvReward> FindAllAsReward(int dailyBonusId, DailyBonusRank rank) const;
};
