#pragma once

#include "core/tables/Evolution.h"

/// Chooses what a pet becomes.
namespace EvolveTable {

/// A draw among `EvolutionPool`. A pet that meets nobody's requirement becomes one of the nearest anyway.
/// There must be a candidate.
std::string GetNextKeyBasic(const CharaList& candidates, std::span<const int> eatenVorlaIds,
                            const Param& pet);
/// An index into the candidates.
int ChooseWithWeighted(const CharaList& candidates);
/// Its share of a draw at that time; `now` is empty until the server's time is known.
float WeightAt(const CharaInfo& chara, std::optional<DateTime> now);

}  // namespace EvolveTable
