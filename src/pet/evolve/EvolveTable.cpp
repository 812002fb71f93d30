/*
 * Draws the next form by weight from the candidates whose requirements the pet meets, or from the
 * nearest ones if there are none. Weights can rise within a date window, which counts only once
 * the server's time is known.
 */
#include "pet/evolve/EvolveTable.h"

#include "core/tables/Seasons.h"
#include "core/types/ServerClock.h"
#include "core/util/WAM.h"

namespace EvolveTable {

std::string GetNextKeyBasic(const CharaList& candidates, std::span<const int> eatenVorlaIds,
                            const Param& pet) {
  CharaList pool = EvolutionPool(candidates, eatenVorlaIds, pet);
  if (pool.empty()) pool = FindNearestCharas(pet, candidates).charas;
  return pool.at(ChooseWithWeighted(pool))->key;
}

int ChooseWithWeighted(const CharaList& candidates) {
  const auto now = ServerClock::hasFetched() ? std::optional(ServerClock::Now()) : std::nullopt;
  std::vector<float> weights;
  for (const CharaInfo* chara : candidates) weights.push_back(WeightAt(*chara, now));
  return WAM(std::move(weights)).SelectOne();
}

namespace {

// A season, whose dates leave out the year, comes round every year.
bool IsWithinWindow(const CharaInfo& chara, DateTime now) {
  if (IsYearlyDate(chara.weightUpStartDateStr))
    return IsWithinYearlyWindow(chara.weightUpStartDateStr, chara.weightUpEndDateStr, now);
  // Both ends belong to the window.
  return chara.WeightUpStartDate() <= now && now <= chara.WeightUpEndDate();
}

}  // namespace

float WeightAt(const CharaInfo& chara, std::optional<DateTime> now) {
  // If two candidates weigh 10 each and the first has an upWeight of 30, its share grows inside
  // its window from 10 of 20 to 30 of 40.
  const bool isUp = now && chara.hasWeightOverrideDate() && IsWithinWindow(chara, *now);
  return isUp ? chara.upWeight : chara.weight;
}

}  // namespace EvolveTable
