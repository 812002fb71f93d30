#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/defines/ActivityDefines.h"
#include "core/tables/Schedule.h"
#include "core/util/WAM.h"

struct CachedData;
class FlagData;
class ItemData;
struct FurnitureDefines;

/// A prize row with the figures that the lists show, filled while playing.
struct FortunePrize : FortuneContent {
  Sprite rewardSprite{};
  /// In percent.
  float probability = 0;
  std::string probText{};
};

/// What the player holds, as far as the question "is this prize already mine?" goes.
struct FortuneHoldings {
  const FlagData& flags;
  const ItemData& item;
  const FurnitureDefines& furniture;
  /// Event tickets are only drawable while an event is on.
  bool isEventHeld = false;
  int currentEventId = -1;
};

/// A prize as drawn: the slip with its words, the prize row and what it grants.
struct FortuneSampleResult {
  FortuneRarityInfo fortuneRarityInfo;
  FortuneContent content;
  QorvReward reward;
  /// For an unlock, whether it was unlocked before this draw granted it.
  bool wasUnlockedBefore = false;
  /// The free extra prize of a seven-draw, which stands after however many draws the set allowed.
  bool isBonus = false;

  Rarity rarity() const { return fortuneRarityInfo.rarity; }
};

/// One set made ready for drawing. Whoever holds one refreshes its candidates after each grant, so that the
/// next draw skips what was just won.
class Fortune {
public:
  static constexpr int RarityCount = 4;
  template <class T>
  using PerRarity = std::array<T, RarityCount>;

  /// Every prize row of the set, in table order; `holdInfo` is the set's schedule row, none for the bonus
  /// set.
  Fortune(int fortuneSetId, const FortuneDefines& defines, std::optional<FortuneHoldInfo> holdInfo = {});

  FortuneInfo info;
  std::optional<FortuneHoldInfo> holdInfo;
  std::vector<FortunePrize> contents;
  /// Indexes into `contents`, by rarity.
  PerRarity<std::vector<int>> rarity2contents{};
  PerRarity<std::vector<int>> rarity2candidates{};
  /// Weight times the number of prizes, and the chance that shows, in percent; fixed when the set is built.
  PerRarity<float> calculatedWeightForRarity{}, probabilityOfRarityAppearing{};

  int id() const { return info.fortuneSetId; }
  int eventId() const { return holdInfo ? holdInfo->eventId : info.eventId; }
  bool HasPrizesOf(Rarity rarity) const { return !rarity2contents[ToInt(rarity)].empty(); }

  /// Finds the prizes still to be won, and fills the figures that the lists show.
  void CheckCandidates(const FortuneHoldings& holdings);
  bool IsAllPossessed() const;
  static bool IsPossessed(const FortuneContent& content, const FortuneHoldings& holdings);

  Rarity SampleRarity() const;
  /// Throws when the rarity has no candidates, which the sampler never chooses.
  FortunePrize& SampleRewardAt(Rarity rarity);
  /// Any ultra-rare that the player lacks; null when there is none.
  FortunePrize* ChooseNewUltraRareContent(const FortuneHoldings& holdings);

private:
  float WeightOf(Rarity rarity) const;

  std::optional<WAM> _raritySampler;
};

namespace FortuneRules {

/// The sets on offer at `now`, in schedule order. Below rank 3 only the standard set is.
std::vector<std::shared_ptr<Fortune>> CurrentFortunes(const FortuneDefines& defines, DateTime now, int rank,
                                                      const FortuneHoldings& holdings);

/// One draw. It grants nothing, but counts towards the set's sure ultra-rare.
FortuneSampleResult Sample(Fortune& fortune, const FortuneDefines& defines, CachedData& cached,
                           const FortuneHoldings& holdings);

/// The shown chance of a prize, as in "12.5%".
std::string ProbabilityText(float percent);

/// Draws left until the sure ultra-rare; none when the set promises none or has none left to give.
std::optional<int> GuaranteeRemaining(const Fortune& fortune, const CachedData& cached);

/// The highest rarity of a seven-draw; the bonus prize does not count.
Rarity GetMaxRarity(const std::vector<FortuneSampleResult>& results);

/// Whether a prize counts as new in the seven-draw's line-up, with the prizes already granted. An unlock is
/// judged by `wasUnlockedBefore`, since after the grant it is always unlocked.
bool IsNewItem(const FortuneContent& content, const FortuneHoldings& holdings, bool wasUnlockedBefore);

/// After an ad at `now` (local time), the next: 08:00 and 20:00. Safe at the ends of the calendar.
DateTime NextAdReuseTime(DateTime now);

/// Previous of the first is the last; next of the last is the first.
int CircularIndex(int i, int size);

}  // namespace FortuneRules
