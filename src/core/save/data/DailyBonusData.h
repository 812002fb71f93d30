#pragma once

#include "core/types/DailyBonusRank.h"
#include "core/types/OrderedMap.h"
#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

/// Where the player stands on each stamp card: the normal, seasonal ("special"), gem-pack and 2000-day cards
/// have fields of their own, and the event cards are kept by bonus id.
struct DailyBonusData {
  // Laps completed.
  int numberOfLaps = 0;
  int numberOfSpecialLaps = 0;
  int numberOfIapGemLaps = 0;
  int numberOf2000DayLaps = 0;

  DateTime lastReceiveDate;
  DateTime lastIapGemReceiveDate;

  DailyBonusRank currentRank = DailyBonusRank::Normal;
  DailyBonusRank currentSpecialRank = DailyBonusRank::Normal;
  DailyBonusRank currentIapGemRank = DailyBonusRank::Platinum;
  DailyBonusRank current2000DayRank = DailyBonusRank::Normal;

  // Laps still needed for the next rank.
  int nextRankLaps = 0;
  int nextSpecialRankLaps = 0;
  int nextIapGemRankLaps = 0;
  int next2000DayRankLaps = 0;

  // The next cell to stamp.
  int currentIndex = 0;
  int currentSpecialIndex = 0;
  int currentIapGemIndex = 0;
  int current2000DayIndex = 0;

  OrderedMap<int, int> dailyBonusLaps;
  OrderedMap<int, DateTime> dailyBonusReceiveDates;
  OrderedMap<int, DailyBonusRank> dailyBonusCurrentRanks;
  OrderedMap<int, int> dailyBonusNextRankRequiredLaps;
  OrderedMap<int, int> dailyBonusCurrentIndex;

  VORLAPET_FIELDS(numberOfLaps, numberOfSpecialLaps, numberOfIapGemLaps, numberOf2000DayLaps, lastReceiveDate,
                  lastIapGemReceiveDate, currentRank, currentSpecialRank, currentIapGemRank,
                  current2000DayRank, nextRankLaps, nextSpecialRankLaps, nextIapGemRankLaps,
                  next2000DayRankLaps, currentIndex, currentSpecialIndex, currentIapGemIndex,
                  current2000DayIndex, dailyBonusLaps, dailyBonusReceiveDates, dailyBonusCurrentRanks,
                  dailyBonusNextRankRequiredLaps, dailyBonusCurrentIndex)

  void Initialize();
  /// Puts the gem-pack card back to its start, ready for the next purchase.
  void ResetIAPGemData();
};
