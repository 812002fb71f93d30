#pragma once

#include <vector>

#include "core/tables/CharaTemplate.h"
#include "core/tables/Vorla.h"

class FlagData;

/// What the dictionary counts and lists, over plain data.
namespace DictionaryRules {

/// The three filters of each page: everything, the graduates (or the ordinary words), the rest (or the
/// hook words).
enum class Filter { All, Grad, Other };

/// floor(points / total × 100) in single precision; a start, however small, shows as 1.
int CompletionPercent(int points, int total);
int FoundCharaCount(const std::vector<const CharaTemplate*>& charas, const FlagData& flags);
/// One point for each vorla unlocked and one for each eaten: two for each at most.
int VorlaPoints(const std::vector<const Vorla*>& vorlas, const FlagData& flags);

std::vector<const CharaTemplate*> Charas(const CharaTable& table, Filter filter);
std::vector<const Vorla*> Vorlas(const std::vector<const Vorla*>& valid, Filter filter);

}  // namespace DictionaryRules
