/*
 * Draws the diary of a pal's errand and works out what it earns, as functions that keep nothing
 * between calls. A trip's type gives its hours and pace; the table's rows are cut down to those
 * the pal may write, then drawn by weight at random steps through the hours, and a line's amount
 * is rolled as it is written. Summing the diary later rolls nothing again, so what was read is
 * what is paid. The clock functions work only on the times handed to them.
 */
#include "activities/errand/ShoppingRules.h"

#include <cmath>

#include "core/defines/ActivityDefines.h"
#include "core/save/data/FlagData.h"
#include "core/save/data/PlayData.h"
#include "core/tables/CharaInfo.h"
#include "core/util/WAM.h"
#include "engine/base/Random.h"
#include "pet/reward/QorvLogic.h"

namespace ShoppingRules {
namespace {

struct Trip {
  int hours, stepBase;
};

// The hours here set how far the diary runs, while CalcFinishDate takes the wait from ToHour, so a
// change to one needs the same change to the other. A type outside the three throws, and
// StepRangeOf and LotteryLogs pass that on.
Trip TripOf(ShoppingTimeType type) {
  switch (type) {
    case ShoppingTimeType::Short:
      return {1, 5};
    case ShoppingTimeType::Middle:
      return {3, 8};
    case ShoppingTimeType::Long:
      return {6, 10};
  }
  throw std::invalid_argument(fmt::format("no errand lasts {}", ToInt(type)));
}

/// What a find of each size is worth: the times of the coin base, and the gems.
struct FindWorth {
  int coinTimes, gems;
};

// A size not listed is worth nothing: a coin or gem row that carries one still writes its line,
// but adds 0.
FindWorth WorthOf(ShoppingValueType size) {
  switch (size) {
    case ShoppingValueType::Minus:
      return {1, 0};
    case ShoppingValueType::Few:
      return {1, 2};
    case ShoppingValueType::Normal:
      return {5, 5};
    case ShoppingValueType::Many:
      return {40, 30};
    case ShoppingValueType::VeryMany:
      return {300, 100};
    default:
      return {0, 0};
  }
}

bool IsVorlaReward(RewardType type) {
  return type == RewardType::Vorla || type == RewardType::HookVorla;
}

void AddOnce(std::vector<int>& ids, int id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

StepRange StepRangeOf(ShoppingTimeType type) {
  const float base = static_cast<float>(TripOf(type).stepBase);
  // Halves go to the even neighbour: a base of 5 steps from 2 to 7 minutes.
  return {static_cast<int>(std::nearbyint(base * 0.5f)), static_cast<int>(std::nearbyint(base * 1.5f)) - 1};
}

// Weights count per row, not per rarity: ten Rare rows together are drawn as often as one Normal
// row. With one row of each of the four, UltraRare comes up 0.005 / 1.125 of the time, about once
// in 225 lines.
float GetWeight(Rarity rarity) {
  switch (rarity) {
    case Rarity::Normal:
      return 1.0f;
    case Rarity::Rare:
      return 0.1f;
    case Rarity::SuperRare:
      return 0.02f;
    case Rarity::UltraRare:
      return 0.005f;
    default:
      return 0;
  }
}

std::vector<const ShoppingLogInfo*> FilterLogs(const ShoppingLogTable& table, const CharaInfo& chara,
                                               const FlagData& flags) {
  return table.Where([&](const ShoppingLogInfo& row) {
    if (!HasAny(row.paramType, chara.type)) return false;
    if (row.category != CharaCategory::Common && row.category != chara.category) return false;
    // Only what was unlocked before the trip is left out. The same unlock can still be drawn twice
    // in one diary, and Sum then counts it once.
    if (IsVorlaReward(row.rewardType) && flags.IsVorlaUnlock(row.rewardId)) return false;
    return !(row.rewardType == RewardType::FurnitureUnlock && flags.IsFurnitureUnlock(row.rewardId));
  });
}

int LotteryRewardValue(const ShoppingLogInfo& row, const PlayData& play) {
  switch (row.rewardType) {
    case RewardType::Buf:
    case RewardType::Item:
      return 1;
    case RewardType::Coin: {
      const int base = QorvLogic::CalcCoinWithBuf(200, play) * WorthOf(row.valueType).coinTimes;
      // A base of 1000 and a factor of 1.2345 give 1234 coins; the integer division then drops the
      // last digit, to pay 1230.
      const int coins = static_cast<int>(std::floor(static_cast<float>(base) * Random::Range(0.5f, 1.5f)));
      return coins / 10 * 10;
    }
    case RewardType::Gem:
      return static_cast<int>(
          std::floor(static_cast<float>(WorthOf(row.valueType).gems) * Random::Range(0.5f, 1.5f)));
    default:
      return -1;
  }
}

std::vector<ShoppingLog> LotteryLogs(const CharaInfo& chara, ShoppingTimeType type,
                                     const ShoppingLogTable& table, const FlagData& flags,
                                     const PlayData& play) {
  const Trip trip = TripOf(type);
  const StepRange steps = StepRangeOf(type);
  const auto step = [&] { return Random::Range(steps.min, steps.max + 1); };
  const std::vector<const ShoppingLogInfo*> rows = FilterLogs(table, chara, flags);
  std::vector<ShoppingLog> logs;
  // Each line is drawn afresh by its rarity, so a common line may come back later in a long day.
  std::vector<float> weights;
  // Filled in the order of rows, so that the index drawn from the weights is also the index of the
  // row.
  for (const ShoppingLogInfo* row : rows) weights.push_back(GetWeight(row->rarity));
  const WAM draw(std::move(weights));
  int minute = step();
  for (int hour = 0; hour < trip.hours; ++hour) {
    for (; minute < 60; minute += step()) {
      // A pal with nothing to write still takes its time coming home.
      if (rows.empty()) continue;
      const ShoppingLogInfo& row = *rows[static_cast<size_t>(draw.SelectOne())];
      logs.push_back({row, hour, minute, LotteryRewardValue(row, play)});
    }
    // What runs over the hour carries on: a line at 0:58 and a step of 5 leave minute at 63, so
    // the next line, or the return, falls at 1:03.
    minute -= 60;
  }
  logs.push_back({ShoppingDefines::MakeHomeLog(), trip.hours, minute, -1});
  return logs;
}

ShoppingHaul Sum(const std::vector<ShoppingLog>& logs) {
  ShoppingHaul haul;
  for (const ShoppingLog& log : logs) {
    const ShoppingLogInfo& row = log.info;
    switch (row.rewardType) {
      case RewardType::Coin:
        haul.coins += log.rewardValue;
        break;
      case RewardType::Gem:
        haul.gems += log.rewardValue;
        break;
      case RewardType::Buf:
        haul.bufMinutes[row.rewardId] += log.rewardValue;
        break;
      case RewardType::Item:
        haul.items[row.rewardId] += log.rewardValue;
        break;
      case RewardType::Vorla:
      case RewardType::HookVorla:
        AddOnce(haul.vorlaIds, row.rewardId);
        break;
      case RewardType::FurnitureUnlock:
        AddOnce(haul.furnitureIds, row.rewardId);
        break;
      default:
        break;
    }
  }
  return haul;
}

std::string CountdownText(TimeSpan left) {
  return fmt::format("{:02}:{:02}:{:02}", left.hours(), left.minutes(), left.seconds());
}

std::optional<TimeSpan> CountdownLeft(DateTime finish, DateTime now) {
  const auto whole = [](DateTime at) {
    return DateTime::FromTicks(at.ticks() - at.ticks() % TimeSpan::TicksPerSecond, at.kind());
  };
  // Both times are cut to the second before they are compared. A finish at 16:00:00.2 read at
  // 16:00:00.9 leaves zero, where the uncut times would give -0.7 seconds and end the countdown
  // too early.
  const TimeSpan left = whole(finish) - whole(now);
  if (left < TimeSpan()) return std::nullopt;
  return left;
}

DateTime CalcFinishDate(ShoppingTimeType type, DateTime now) {
  const int hours = ToHour(type);
  if (hours < 0) throw std::invalid_argument(fmt::format("CalcFinishDate 未知の timeType: {}", ToInt(type)));
  return now.AddHours(hours);
}

}  // namespace ShoppingRules
