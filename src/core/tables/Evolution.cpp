/*
 * Picks the characters that a pet may become. Candidates are first cut to those whose requirement
 * the pet meets; then a hooked character whose vorla was eaten wins if its type is close enough,
 * and otherwise the nearest of the rest are taken. The result is empty when nobody is eligible.
 */
#include "core/tables/Evolution.h"

#include <functional>

namespace {

constexpr int MaxHookDistance = 1;

CharaList Keep(CharaList charas, auto passes) {
  std::erase_if(charas, [&](const CharaInfo* chara) { return !passes(*chara); });
  return charas;
}

// Those that pass, or all when none does.
CharaList Prefer(const CharaList& charas, auto passes) {
  const CharaList preferred = Keep(charas, passes);
  return preferred.empty() ? charas : preferred;
}

}  // namespace

NearestCharas FindNearestCharas(const Param& pet, const CharaList& candidates) {
  const ParamType type = pet.GetParamType();
  NearestCharas nearest;
  for (const CharaInfo* chara : candidates) {
    const int distance = Distance(type, chara->type);
    // A nearer character discards the list and then passes the next test itself, so distances 2,
    // 1, 1 leave the last two.
    if (distance < nearest.distance) nearest = {{}, distance};
    if (distance == nearest.distance) nearest.charas.push_back(chara);
  }
  return nearest;
}

CharaList EvolutionPool(CharaList candidates, std::span<const int> eatenVorlaIds, const Param& pet) {
  const CharaList eligible = Keep(std::move(candidates), [&](const CharaInfo& chara) {
    return chara.reqType == ParamType::None ||
           pet.GetValue(chara.reqType) >= static_cast<float>(chara.reqVal);
  });
  const auto ateHook = [&](const CharaInfo& chara) {
    return chara.hasHook() && std::ranges::count(eatenVorlaIds, chara.hookVorlaId) > 0;
  };
  const NearestCharas hooked = FindNearestCharas(pet, Keep(eligible, ateHook));
  if (hooked.distance <= MaxHookDistance) return hooked.charas;

  // Characters with a hook remain in play here only when no eligible one lacks a hook.
  const CharaList plain = Prefer(eligible, std::not_fn(&CharaInfo::hasHook));
  const auto sharesStrongestAxis = [&](const CharaInfo& chara) {
    return HasAny(chara.type, pet.GetMaxParamType());
  };
  // Applied after the distance, so a shared axis only narrows a tie and never brings in a farther
  // character.
  return Prefer(FindNearestCharas(pet, plain).charas, sharesStrongestAxis);
}
