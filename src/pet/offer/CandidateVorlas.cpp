/*
 * Narrows the vorlas of a phase down to those that one offer may draw from. Suitable applies the
 * unlocks and the mask, and OfOneCategory then picks a category at random and drops the rest. The
 * overload that takes a ticket only chooses the mask and the list for it. An empty list at any
 * step comes out as an empty result.
 */
#include "pet/offer/CandidateVorlas.h"

#include "core/util/WAM.h"
#include "flow/Mgr.h"

namespace QorvUtils {
namespace {

constexpr int CategoryCount = 3;

// Takes the list by value, so erasing leaves the caller's list whole.
VorlaList Keep(VorlaList vorlas, auto passes) {
  std::erase_if(vorlas, [&](const Vorla* vorla) { return !passes(*vorla); });
  return vorlas;
}

VorlaList Suitable(Phase phase, ParamType charaType, ParamType mask) {
  const VorlaList unlocked = Keep(Defines().GetVorlaListAt(phase), [](const Vorla& vorla) {
    return Mgr::Save().flag().IsVorlaUnlock(vorla.vorlaId);
  });
  const VorlaList suitable =
      Keep(unlocked, [&](const Vorla& vorla) { return FilterByType(vorla, charaType, mask); });
  // With eight unlocked and none that suits, all eight are returned, so a mask alone cannot empty
  // an offer.
  return suitable.empty() ? unlocked : suitable;
}

VorlaList OfOneCategory(const VorlaList& vorlas) {
  // ChoiceCategoryIndex would have nothing but zero weights to choose from.
  if (vorlas.empty()) return {};
  const int category = ChoiceCategoryIndex(vorlas);
  return Keep(vorlas, [&](const Vorla& vorla) { return ToInt(vorla.category) == category; });
}

}  // namespace

bool FilterByType(const Vorla& vorla, ParamType charaType, ParamType mask) {
  const QorvReaction* reaction = Defines().FindReaction(vorla.vorlaId, charaType);
  if (!reaction) return false;
  // Weighs the vorla's own type together with this character's reaction to it, so the same meal
  // can pass for one character and fail for another.
  Param gain(vorla.paramType);
  gain.Add(reaction->param());
  return HasAny(gain.GetMaxParamType(), mask);
}

int ChoiceCategoryIndex(const VorlaList& vorlas) {
  std::vector<float> weights(CategoryCount);
  // Each vorla adds an equal share: five of them split 3, 2 and 0 give weights of 0.6, 0.4 and 0.
  // A category outside 0 to 2 throws.
  for (const Vorla* vorla : vorlas)
    weights.at(ToInt(vorla->category)) += 1 / static_cast<float>(vorlas.size());
  return WAM(std::move(weights)).SelectOne();
}

VorlaList GetCandidateVorlaList(Phase phase, ParamType charaType, ParamType mask) {
  return OfOneCategory(Suitable(phase, charaType, mask));
}

VorlaList GetCandidateHookVorlaList(Phase phase, ParamType charaType, ParamType mask) {
  // The hook test comes after the mask's fallback. If other vorlas suit the mask but no hook does,
  // the result is empty even when hooks are unlocked.
  return OfOneCategory(Keep(Suitable(phase, charaType, mask),
                            [](const Vorla& vorla) { return vorla.unlockType == QorvUnlockType::Hook; }));
}

VorlaList GetCandidateVorlaList(const OneCharaData& pet, ParamType mask, ItemType ticket) {
  const ParamType charaType = pet.charaInfo()->type;
  if (ticket == ItemType::RelotteryTicket) return GetCandidateVorlaList(pet.phaseType(), charaType, mask);
  if (ticket == ItemType::RelotteryTicketHook)
    return GetCandidateHookVorlaList(pet.phaseType(), charaType, mask);

  // The axis tickets must follow one another in ItemType in the order of the axes: the Love ticket
  // gives 0 and the one after it gives 1. Their axis replaces the mask that was passed in.
  const int axis = ToInt(ticket) - ToInt(ItemType::RelotteryTicketLove);
  if (axis < 0 || axis >= AxisCount) return {};
  return GetCandidateVorlaList(pet.phaseType(), charaType, ParamTypeFromIndex(axis));
}

}  // namespace QorvUtils
