#pragma once

#include <span>
#include <vector>

#include "core/tables/CharaInfo.h"
#include "core/types/Param.h"

using CharaList = std::vector<const CharaInfo*>;

/// The characters whose type is nearest to a pet's, in their given order.
struct NearestCharas {
  CharaList charas;
  /// Stays at 100 when there are none.
  int distance = 100;
};

NearestCharas FindNearestCharas(const Param& pet, const CharaList& candidates);

/// The candidates between which a pet's evolution is drawn: those close to it whose hook it has eaten, or
/// else the nearest without a hook. Empty only when it meets nobody's requirement.
CharaList EvolutionPool(CharaList candidates, std::span<const int> eatenVorlaIds, const Param& pet);
