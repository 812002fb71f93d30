#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/ShoppingLogInfo.h"
#include "core/types/ShoppingTimeType.h"
#include "engine/base/DateTime.h"

struct CharaInfo;
class FlagData;
struct PlayData;

/// One line of an errand's diary, stamped with the time since the pal set off. The row is a copy, since the
/// line that ends the diary belongs to no table.
struct ShoppingLog {
  ShoppingLogInfo info;
  int hour = 0;
  int minute = 0;
  /// -1 for a line that shows no amount.
  int rewardValue = -1;
};

/// What a whole diary brings home. Boosts and items are summed by their ids, so that a row with an id the
/// game does not expect costs nothing but itself.
struct ShoppingHaul {
  int coins = 0;
  int gems = 0;
  std::map<int, int> bufMinutes;  ///< By boost id.
  std::map<int, int> items;       ///< By item id.
  std::vector<int> vorlaIds;      ///< Each once, in the order found.
  std::vector<int> furnitureIds;  ///< Each once, in the order found.
};

/// The rules of errands, over plain data.
namespace ShoppingRules {

/// The step between two lines, in minutes, both ends included.
struct StepRange {
  int min, max;
};
StepRange StepRangeOf(ShoppingTimeType type);
float GetWeight(Rarity rarity);

/// The rows this pal may write: of its type and family, and no unlock that it already has.
std::vector<const ShoppingLogInfo*> FilterLogs(const ShoppingLogTable& table, const CharaInfo& chara,
                                               const FlagData& flags);
/// The diary of a trip, ending with the line of the pal's return. With no row to draw from, that line alone.
std::vector<ShoppingLog> LotteryLogs(const CharaInfo& chara, ShoppingTimeType type,
                                     const ShoppingLogTable& table, const FlagData& flags,
                                     const PlayData& play);
int LotteryRewardValue(const ShoppingLogInfo& row, const PlayData& play);
ShoppingHaul Sum(const std::vector<ShoppingLog>& logs);

/// The button's countdown, "hh:mm:ss"; zero still counts as running.
std::string CountdownText(TimeSpan left);
/// What the errand button counts down at `now`, read in whole seconds of the clock: an errand that ends at
/// 16:00:00 reads "00:00:00" until 16:00:01, and is over (none) from then on.
std::optional<TimeSpan> CountdownLeft(DateTime finish, DateTime now);
/// Now plus the trip's hours; throws for a type that is none of the three.
DateTime CalcFinishDate(ShoppingTimeType type, DateTime now);

}  // namespace ShoppingRules
