/*
 * Answers what an offer needs to know about a pet and its vorlas, reading the save and the tables
 * without changing them. DrawCards turns a candidate list into card ids, while the others test a
 * vorla or a phase's list against one pet. IsHookVorla plays the meal through on copies and asks
 * the evolve table who would come of it.
 */
#include "pet/offer/OfferRules.h"

#include "engine/base/Random.h"
#include "flow/Mgr.h"
#include "pet/evolve/EvolveTable.h"

namespace OfferRules {

std::vector<int> DrawCards(const VorlaList& candidates, int size) {
  if (candidates.empty()) return {};
  std::vector<int> ids;
  for (const Vorla* vorla : candidates) ids.push_back(vorla->vorlaId);
  // Five candidates for three cards are shuffled and cut to three. Two candidates for three cards
  // both stay, in their order, and a random repeat fills the third place.
  if (std::ssize(ids) >= size) Random::Shuffle(ids);
  while (std::ssize(ids) < size) ids.push_back(Random::Pick(candidates)->vorlaId);
  ids.resize(size);
  return ids;
}

const QorvReaction* FindReaction(const OneCharaData& pet, const Vorla& vorla) {
  return Defines().FindReaction(vorla.vorlaId, pet.charaInfo()->type);
}

ParamType AxesFedBy(const OneCharaData& pet, const Vorla& vorla) {
  const QorvReaction* reaction = FindReaction(pet, vorla);
  // Joins the vorla's own axes with those of the pet's reaction; without a reaction, only its own
  // remain.
  return reaction ? vorla.paramType | reaction->param().GetSimpleParamType() : vorla.paramType;
}

bool IsHookVorla(const OneCharaData& pet, const Vorla& vorla, int mealsLeft) {
  // In Phase::Kessan the outcome is open while two or more meals remain, so only the last one can
  // be the hook. Other phases skip this test.
  if (pet.phaseType() == Phase::Kessan && mealsLeft >= 2) return false;

  // A copy, so that trying the meal leaves the pet as it is.
  Param trial = pet.param;
  trial.Add(Param(vorla.paramType));
  if (const QorvReaction* reaction = FindReaction(pet, vorla)) trial.Add(reaction->param());
  std::vector eaten(pet.vorlaIds().begin(), pet.vorlaIds().end());
  // The vorla joins the list of eaten ones at the end, as if it had just been eaten, because the
  // evolve table looks at the meals as well as the parameters.
  eaten.push_back(vorla.vorlaId);

  const CharaTable& table = Defines().charaTable;
  const std::string key = EvolveTable::GetNextKeyBasic(table.GetInfosAt(Phase::Sotsugyo), eaten, trial);
  return table.Get(key)->info.hookVorlaId == vorla.vorlaId;
}

bool HasAnythingToEat(const OneCharaData& pet) {
  return std::ranges::any_of(Defines().GetVorlaListAt(pet.phaseType()), [&](const Vorla* vorla) {
    // One vorla must pass both tests; an unlocked one without a reaction does not count.
    return Mgr::Save().flag().IsVorlaUnlock(vorla->vorlaId) && FindReaction(pet, *vorla);
  });
}

bool CanDrawHook(const OneCharaData& pet) {
  // Hooks belong to Phase::Kessan, so in any other phase the answer is no without a search.
  return pet.phaseType() == Phase::Kessan &&
         std::ranges::any_of(Defines().GetVorlaListAt(Phase::Kessan), [](const Vorla* vorla) {
           return vorla->unlockType == QorvUnlockType::Hook &&
                  Mgr::Save().flag().IsVorlaUnlock(vorla->vorlaId);
         });
}

}  // namespace OfferRules
