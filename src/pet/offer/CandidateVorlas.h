#pragma once

#include "core/tables/Vorla.h"
#include "core/types/ItemType.h"

class OneCharaData;

using VorlaList = std::vector<const Vorla*>;

/// Which vorlas may be offered. Every list is in table order, and all of its vorlas answer one question.
namespace QorvUtils {

/// Whether one of the axes that this meal would feed most is in the mask.
bool FilterByType(const Vorla& vorla, ParamType charaType, ParamType mask);
/// The more vorlas a category has, the likelier it is. The list must not be empty.
int ChoiceCategoryIndex(const VorlaList& vorlas);

/// The unlocked vorlas of the phase: those that suit the mask, if any do.
VorlaList GetCandidateVorlaList(Phase phase, ParamType charaType, ParamType mask);
VorlaList GetCandidateHookVorlaList(Phase phase, ParamType charaType, ParamType mask);
/// For a draw with that redraw ticket; the first draw counts as a plain one. Empty for any other item.
VorlaList GetCandidateVorlaList(const OneCharaData& pet, ParamType mask, ItemType ticket);

}  // namespace QorvUtils
