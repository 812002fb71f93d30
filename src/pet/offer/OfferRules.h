#pragma once

#include "pet/offer/CandidateVorlas.h"

/// The rules of a meal, apart from its staging.
namespace OfferRules {

/// So many ids: all different when there are enough candidates, and none when there are no candidates.
std::vector<int> DrawCards(const VorlaList& candidates, int size);

/// Null when the pet has no answer to that vorla, and so cannot eat it.
const QorvReaction* FindReaction(const OneCharaData& pet, const Vorla& vorla);
/// The axes that the glasses show on a card.
ParamType AxesFedBy(const OneCharaData& pet, const Vorla& vorla);
/// Whether eating it now would make the pet graduate as the character whose hook it is.
bool IsHookVorla(const OneCharaData& pet, const Vorla& vorla, int mealsLeft);
/// Whether any unlocked vorla suits the pet at all.
bool HasAnythingToEat(const OneCharaData& pet);
/// Whether the hook ticket has anything to draw.
bool CanDrawHook(const OneCharaData& pet);

}  // namespace OfferRules
